// What a conversion left out or replaced of the text a statement's source gave: the converters
// note each loss of an argument they hold, the statement loop notes what stood past the last slot,
// and the message of a changed point lists them in a macro author's words.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/review.h"
#include "source/arguments.h"

struct Writer;
struct StatementStore;

// Notes that the argument whose record text is `text` (a text taken off `args`) was lost as `kind`
// says, `detail` what took its place. A text that is no record's is not noted.
void MarkTextLoss(Writer& out, const ArgumentStack& args, const char* text, LossKind kind,
                  std::string_view detail = {});

// Notes `text` as left out, unless it is empty.
void MarkLeftOut(Writer& out, const ArgumentStack& args, const char* text);

// Notes `text` as left out, unless it is empty or a number literal whose value is 0 (what an
// omitted argument stands for).
void MarkLeftOutUnlessZero(Writer& out, const ArgumentStack& args, const char* text);

// Takes every record still under the cursor that holds an argument and notes each non-empty one
// as left out: the arguments a converter does not write.
void MarkRestLeftOut(Writer& out, ArgumentStack& args);

// Notes `text` as written as `value`, its value while converting, unless it is empty or reads so
// (a number literal of the same value too: 1.5 written as 1.500000).
void MarkWrittenAsValue(Writer& out, const ArgumentStack& args, const char* text,
                        std::string_view value);
void MarkWrittenAsValue(Writer& out, const ArgumentStack& args, const char* text, int32_t value);

// Notes `text` as replaced by `by`, unless it is empty or reads so.
void MarkReplaced(Writer& out, const ArgumentStack& args, const char* text, std::string_view by);

// Notes `text`, the first attribute, as replaced by 0 unless it is empty or a number literal whose
// value is 0.
void MarkFirstAttribute(Writer& out, const ArgumentStack& args, const char* text);

// What stood past the last slot of the collected statement, without the blanks around it (empty
// when nothing stood there); `source` is the source the statement was read from.
std::string_view TextPastLastSlot(const ArgumentStack& args, std::string_view source);

// Notes what stood past the last slot of the collected statement as left out; `slot_count` is its
// command's.
void MarkTextPastLastSlot(Writer& out, const ArgumentStack& args, std::string_view source,
                          int slot_count);

// The message of a changed point: every loss in `losses` in the order of its argument, each in a
// macro author's words, separated by "; ", then "; " and `advice` when there is one (the advice of
// the note the statement also has). Kept in `store`; `source` as for TextPastLastSlot.
std::string_view ChangedMessage(StatementStore& store, const StatementLosses& losses,
                                const ArgumentStack& args, std::string_view source,
                                const char* advice);
