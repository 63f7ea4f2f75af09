// Headless Chromium driven from outside through its DevTools pipe: a test opens a page, waits for
// it to load and evaluates expressions in it, as a person's keys and clicks would act on it. The
// browser reads the protocol's messages, JSON each ended by a NUL, on its fd 3 and writes its
// answers and events on its fd 4.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace review_page_test {

struct DevTools {
  pid_t pid = -1;
  int socket = -1;  // the test's end; the browser's end is its fd 3 and fd 4
  int next_id = 1;
  std::string pending;                             // bytes read past the last whole message
  std::string session;                             // the page's session, once attached
  std::vector<std::string> events;                 // the methods of the events seen so far
  std::chrono::steady_clock::time_point deadline;  // for the whole session
};

// Starts `argv` (the browser and its arguments; --remote-debugging-pipe is added), its output
// into `log`. The session gives up at `seconds` after its start.
inline bool StartDevTools(DevTools& tools, std::vector<std::string> argv, const std::string& log,
                          int seconds) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  argv.push_back("--remote-debugging-pipe");
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // Out of the way of 0 to 4 first, whatever numbers the files got.
    int end = fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (end < 0 || null < 0 || out < 0) _exit(127);
    dup2(null, 0);
    dup2(out, 1);
    dup2(out, 2);
    dup2(end, 3);
    dup2(end, 4);
    execv(args[0], args.data());
    _exit(127);
  }
  close(ends[1]);
  tools.pid = pid;
  tools.socket = ends[0];
  tools.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  return true;
}

// Ends the browser: asks it to close, and kills it when it has not after a few seconds.
inline void StopDevTools(DevTools& tools) {
  if (tools.pid < 0) return;
  std::string close_message = R"({"id":0,"method":"Browser.close"})";
  close_message.push_back('\0');
  send(tools.socket, close_message.data(), close_message.size(), MSG_NOSIGNAL);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(tools.pid, nullptr, WNOHANG) == tools.pid) {
      tools.pid = -1;
      break;
    }
    usleep(100 * 1000);
  }
  if (tools.pid >= 0) {
    kill(tools.pid, SIGKILL);
    waitpid(tools.pid, nullptr, 0);
    tools.pid = -1;
  }
  close(tools.socket);
  tools.socket = -1;
}

// The next message from the browser; none when it has gone or the session's time is up.
inline std::optional<nlohmann::json> ReadMessage(DevTools& tools) {
  for (;;) {
    size_t end = tools.pending.find('\0');
    if (end != std::string::npos) {
      std::string text = tools.pending.substr(0, end);
      tools.pending.erase(0, end + 1);
      return nlohmann::json::parse(text, nullptr, false);
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        tools.deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready = {tools.socket, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char buffer[1 << 16];
    ssize_t got = read(tools.socket, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;
    tools.pending.append(buffer, static_cast<size_t>(got));
  }
}

// Sends `method` with `params` (to the page once attached) and returns the answer's result; null
// when the browser answered with an error or not at all. Events that come first are noted.
inline nlohmann::json Call(DevTools& tools, const std::string& method,
                           const nlohmann::json& params = nlohmann::json::object()) {
  int id = tools.next_id++;
  nlohmann::json message = {{"id", id}, {"method", method}, {"params", params}};
  if (!tools.session.empty()) message["sessionId"] = tools.session;
  std::string text = message.dump();
  text.push_back('\0');
  if (send(tools.socket, text.data(), text.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(text.size()))
    return nullptr;
  while (std::optional<nlohmann::json> answer = ReadMessage(tools)) {
    if (answer->contains("method")) tools.events.push_back((*answer)["method"]);
    if (answer->value("id", -1) == id) return answer->value("result", nlohmann::json());
  }
  return nullptr;
}

// Waits for the event `method`; false when it did not come in time.
inline bool WaitFor(DevTools& tools, const std::string& method) {
  for (;;) {
    for (const std::string& seen : tools.events)
      if (seen == method) return true;
    std::optional<nlohmann::json> message = ReadMessage(tools);
    if (!message) return false;
    if (message->contains("method")) tools.events.push_back((*message)["method"]);
  }
}

// Attaches to the browser's page and opens `url` in it; true once the page has loaded.
inline bool OpenPage(DevTools& tools, const std::string& url) {
  nlohmann::json targets = Call(tools, "Target.getTargets");
  if (!targets.is_object()) return false;
  std::string target;
  for (const nlohmann::json& info : targets["targetInfos"])
    if (info.value("type", "") == "page") target = info.value("targetId", "");
  if (target.empty()) return false;
  nlohmann::json attached =
      Call(tools, "Target.attachToTarget", {{"targetId", target}, {"flatten", true}});
  if (!attached.is_object()) return false;
  tools.session = attached.value("sessionId", "");
  if (!Call(tools, "Page.enable").is_object()) return false;
  tools.events.clear();
  if (!Call(tools, "Page.navigate", {{"url", url}}).is_object()) return false;
  return WaitFor(tools, "Page.loadEventFired");
}

// The value of `expression` in the page, a promise's once it settles; null when it threw.
inline nlohmann::json Evaluate(DevTools& tools, const std::string& expression) {
  nlohmann::json result =
      Call(tools, "Runtime.evaluate",
           {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
  if (!result.is_object() || result.contains("exceptionDetails")) return nullptr;
  return result["result"].value("value", nlohmann::json());
}

}  // namespace review_page_test
