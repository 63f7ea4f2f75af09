/*
 * Supplies the review page's inline style sheet and script, and builds from the review kinds the
 * two strings that tie both to them. The script splits the names from KindNames into KINDS, turns
 * a point's kind number into a class k-NAME, and toggles hide-NAME on the body when a filter box
 * changes. The rules from KindStyleRules give those classes their effect by setting --k, the one
 * variable through which the fixed style sheet colours badges, notes and rows. The join is by name
 * and number alone, so styles, page data and markup must agree on both.
 */
#include "app/review/review_page_assets.h"

#include "base/review.h"

namespace {

// clang-format off
constexpr char kStyle[] = R"css(
:root{color-scheme:light dark;--bg:#ffffff;--fg:#1f2328;--muted:#59636e;--line:#d1d9e0;--soft:#eef1f4;
--panel:#f6f8fa;--ln:#8c959f;--link:#0969da;--hatch:#e7ebef;--focus:#0969da;
--stopped:#cf222e;--not-converted:#bc4c00;--dropped:#8250df;--warning:#9a6700;--changed:#b35900;--tip:#0969da;--commented:#4d7a5e;
--converted:#1a7f37;--failed:#cf222e;--skipped:#59636e;--interrupted:#bc4c00;--bar-h:46px;
--mono:ui-monospace,"SFMono-Regular","DejaVu Sans Mono","Liberation Mono",Menlo,Consolas,monospace}
@media (prefers-color-scheme:dark){:root{--bg:#0f1419;--fg:#e6edf3;--muted:#9198a1;--line:#30363d;--soft:#1b2129;
--panel:#161b22;--ln:#6e7681;--link:#58a6ff;--hatch:#1c2229;--focus:#58a6ff;
--stopped:#ff7b72;--not-converted:#ffa657;--dropped:#d2a8ff;--warning:#e3b341;--changed:#f0883e;--tip:#79c0ff;--commented:#7ee2a8;
--converted:#3fb950;--failed:#ff7b72;--skipped:#9198a1;--interrupted:#ffa657}}
*{box-sizing:border-box}
html{scroll-padding-top:calc(var(--bar-h) + 8px)}
body{margin:0;background:var(--bg);color:var(--fg);font:14px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,"Noto Sans","DejaVu Sans",sans-serif}
a{color:var(--link);text-decoration:none}a:hover{text-decoration:underline}
h1{font-size:20px;margin:.2em 0 .35em}h2{font-size:15px;margin:1.1em 0 .45em}
code,.path,kbd{font-family:var(--mono);font-size:12.5px}
kbd{border:1px solid var(--line);border-bottom-width:2px;border-radius:4px;padding:0 .35em;background:var(--bg)}
html:not(.js) .js-only{display:none!important}
.s-converted{--k:var(--converted)}.s-stopped{--k:var(--stopped)}.s-interrupted{--k:var(--interrupted)}
.s-failed{--k:var(--failed)}.s-skipped{--k:var(--skipped)}
.badge,.status{display:inline-block;padding:0 .5em;border-radius:999px;font-size:12px;font-weight:600;line-height:1.6;white-space:nowrap;
color:var(--k);background:color-mix(in srgb,var(--k) 13%,transparent);border:1px solid color-mix(in srgb,var(--k) 45%,transparent)}
#bar{position:sticky;top:0;z-index:10;display:flex;flex-wrap:wrap;align-items:center;gap:6px 14px;padding:7px 20px;
background:var(--panel);border-bottom:1px solid var(--line)}
#bar .brand{font-weight:700}
#bar .kinds{display:flex;flex-wrap:wrap;gap:6px}
#bar label{display:inline-flex;align-items:center;gap:4px;cursor:pointer;user-select:none}
#bar label .n{font-variant-numeric:tabular-nums;color:var(--muted);min-width:1.5em}
#bar label.zero{opacity:.5}
#bar input{margin:0;accent-color:var(--k)}
#bar .nav{display:inline-flex;align-items:center;gap:6px;margin-left:auto}
#bar button{font:inherit;color:var(--fg);background:var(--bg);border:1px solid var(--line);border-radius:6px;padding:1px 10px;cursor:pointer}
#bar button:hover{border-color:var(--focus)}
#where{color:var(--muted);font-variant-numeric:tabular-nums;min-width:9em;text-align:center}
main{padding:4px 20px 60px}
#summary .lead{margin:.2em 0;font-size:15px}
#summary .lead b{font-size:17px}
.attention{display:flex;flex-wrap:wrap;gap:10px 24px;margin:.6em 0}
.attention .box{flex:1 1 360px;border:1px solid var(--line);border-left:4px solid var(--k);border-radius:6px;padding:4px 12px 6px;background:var(--panel)}
.attention h2{margin:.2em 0;font-size:14px}
.attention ul{margin:0;padding-left:1.2em;max-height:7.5em;overflow:auto}
.ok{color:var(--converted)}
.first{margin:.5em 0;padding:6px 12px;border:1px solid var(--line);border-radius:6px;background:color-mix(in srgb,var(--k) 8%,var(--bg));border-left:4px solid var(--k)}
.first .msg{color:var(--fg)}
.muted,.loc{color:var(--muted)}
#views>p.muted{margin:-.3em 0 .6em}
.count{color:var(--muted);font-weight:400}
.tablebox{max-height:38vh;overflow:auto;border:1px solid var(--line);border-radius:6px}
#filetable{display:block;min-width:1080px;font-variant-numeric:tabular-nums}
#filetable thead,#filetable tbody{display:block}
#filetable tr{display:grid;grid-template-columns:3.6em minmax(10em,1fr) minmax(10em,1fr) 7.8em 4.6em 6.4em 8.8em 6.6em 6.8em 4.4em 7.8em;align-items:center;border-bottom:1px solid var(--soft)}
#filetable tbody tr{content-visibility:auto;contain-intrinsic-size:auto 27px}
#filetable th,#filetable td{padding:3px 8px;text-align:left;white-space:nowrap;min-width:0}
#filetable td.num,#filetable th.num{text-align:right}
#filetable td.zero{color:transparent}
#filetable thead{position:sticky;top:0;background:var(--panel);z-index:1}
#filetable thead tr{border-bottom:1px solid var(--line)}
#filetable th button{font:inherit;font-weight:600;color:inherit;background:none;border:0;padding:0;cursor:pointer}
#filetable th[aria-sort=descending] button::after{content:" \25BE"}#filetable th[aria-sort=ascending] button::after{content:" \25B4"}
#filetable tbody tr:hover{background:var(--soft)}
#filetable td.path{white-space:normal;overflow-wrap:anywhere}
details.file{border:1px solid var(--line);border-radius:6px;margin:8px 0;content-visibility:auto;contain-intrinsic-size:auto 36px}
details.file>summary{cursor:pointer;padding:6px 12px;background:var(--panel);border-radius:6px;display:flex;flex-wrap:wrap;align-items:center;gap:4px 10px}
details.file[open]>summary{border-bottom:1px solid var(--line);border-radius:6px 6px 0 0}
details.file>summary .path{font-weight:600}
details.file>summary .pts{display:inline-flex;gap:4px;margin-left:auto}
.fbody{padding:6px 12px 12px}
.meta{margin:.3em 0;color:var(--muted)}
.meta .stop{color:var(--stopped);font-weight:600}
ol.points{margin:.3em 0 .8em;padding-left:2.6em;max-height:12.5em;overflow:auto}
ol.points li{margin:1px 0;padding:1px 4px;border-radius:4px}
ol.points li.current{background:color-mix(in srgb,var(--k) 16%,transparent)}
ol.points li>a>b{display:inline-block;padding:0 .5em;margin-right:.3em;border-radius:999px;font-size:12px;line-height:1.6;color:var(--k);
background:color-mix(in srgb,var(--k) 13%,transparent);border:1px solid color-mix(in srgb,var(--k) 45%,transparent)}
ol.points li>a{color:var(--muted)}ol.points li>a:hover{color:var(--link)}
ol.points code{color:var(--muted);white-space:pre-wrap;overflow-wrap:anywhere}
.why{color:var(--stopped);font-weight:600}
table.sbs{width:100%;border-collapse:collapse;table-layout:fixed;font:12.5px/1.5 var(--mono);tab-size:8}
table.sbs thead th{position:sticky;top:var(--bar-h);z-index:2;background:var(--panel);text-align:left;font:600 12.5px/1.9 system-ui,sans-serif;padding:0 10px;border-bottom:1px solid var(--line)}
table.sbs td{vertical-align:top;padding:1px 0}
table.sbs td.out{border-left:1px solid var(--line)}
tr.seg>td{border-top:1px solid var(--soft)}
tr.seg[class*=" k-"]>td{background:color-mix(in srgb,var(--k) 9%,transparent)}
td.none{background:repeating-linear-gradient(135deg,transparent 0 6px,var(--hatch) 6px 8px)!important}
.l{position:relative;padding:0 8px 0 4.6em;white-space:pre-wrap;overflow-wrap:anywhere;min-height:1.5em}
.l::before{content:attr(data-n);position:absolute;left:0;width:3.6em;text-align:right;color:var(--ln);user-select:none}
.l.at{box-shadow:inset 3px 0 var(--k)}
tr.note>td{padding:3px 10px;font:13px/1.45 system-ui,sans-serif;border-top:1px solid var(--soft);
background:color-mix(in srgb,var(--k) 16%,var(--bg));border-left:4px solid var(--k)}
tr.note .loc{margin:0 .5em}
tr.note.current>td{outline:2px solid var(--k);outline-offset:-2px}
tr.note,tr.seg{scroll-margin-top:calc(var(--bar-h) + 32px)}
.noscript{padding:6px 12px;border:1px dashed var(--line);border-radius:6px;color:var(--muted)}
)css";

constexpr char kScript[] = R"js(
(function () {
  'use strict';
  // The review kinds in their order, as the page's body names them.
  var KINDS = document.body.getAttribute('data-kinds').split(' ');
  var doc = document, body = doc.body;
  function $(id) { return doc.getElementById(id); }
  function el(tag, cls, text) {
    var e = doc.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }
  var bar = $('bar');
  function barHeight() { if (bar) doc.documentElement.style.setProperty('--bar-h', bar.offsetHeight + 'px'); }
  barHeight();
  window.addEventListener('resize', barHeight);

  // Side-by-side views, built from the file's JSON block the first time the file is opened.
  var rendered = {}, dataLines = null;
  // The views' data holds one file a line: "[", then each file's object followed by a comma but
  // the last, then "]".
  function dataLine(f) {
    if (!dataLines) {
      var block = $('views-data');
      dataLines = block ? block.textContent.split('\n') : [];
    }
    var text = dataLines[+f + 1] || 'null';
    return text.charAt(text.length - 1) === ',' ? text.slice(0, -1) : text;
  }
  function line(n, text) {
    var e = el('div', 'l', text === undefined ? '' : text);
    e.setAttribute('data-n', n);
    return e;
  }
  function render(f) {
    if (rendered[f]) return;
    rendered[f] = true;
    var box = $('f' + f + '-view');
    if (!box) return;
    var d;
    try { d = JSON.parse(dataLine(f)); } catch (err) {
      box.replaceChildren(el('p', 'noscript', 'The data of this view could not be read.'));
      return;
    }
    var items = $('f' + f).querySelectorAll('li.pt');
    var byRow = {};
    if (!d) return;
    d.p.forEach(function (p, i) { (byRow[p[0]] = byRow[p[0]] || []).push(i); });
    var table = el('table', 'sbs');
    var cols = el('colgroup');
    cols.append(el('col'), el('col'));
    var head = el('thead'), hr = el('tr');
    hr.append(el('th', '', 'Source'), el('th', '', 'Output'));
    head.append(hr);
    var tb = el('tbody');
    d.r.forEach(function (r, i) {
      var pts = byRow[i] || [], marks = {}, top = -1;
      pts.forEach(function (j) {
        var p = d.p[j], k = KINDS[p[1]], li = items[j];
        var tr = el('tr', 'note k-' + k);
        tr.id = 'f' + f + '-p' + j;
        var td = el('td');
        td.colSpan = 2;
        td.append(el('span', 'badge k-' + k, k), el('span', 'loc', 'line ' + p[3] + ' \u2192 ' + p[2]));
        var msg = li && li.querySelector('.msg'), why = li && li.querySelector('.why');
        if (why) td.append(el('span', 'why', why.textContent + ' '));
        td.append(el('span', 'msg', msg ? msg.textContent : ''));
        tr.append(td);
        tb.append(tr);
        marks[p[2]] = k;
        if (top < 0 || p[1] < top) top = p[1];
      });
      var tr = el('tr', 'seg' + (top >= 0 ? ' k-' + KINDS[top] : ''));
      tr.id = 'f' + f + '-r' + i;
      var a = el('td', 'src'), b = el('td', 'out'), n, q, blank = true;
      for (n = r[0]; n <= r[1]; n++) a.append(line(n, d.s[n - 1]));
      for (q = 2; q + 1 < r.length; q += 2) {
        for (n = r[q]; n <= r[q + 1]; n++) {
          var l = line(n, d.o[n - 1]);
          if (marks[n]) l.className = 'l at k-' + marks[n];
          if (/\S/.test(l.textContent)) blank = false;
          b.append(l);
        }
      }
      if (r[1] < r[0]) a.className = 'src none';
      // A dropped statement leaves nothing but, at most, its empty line.
      if (blank) { b.className = 'out none'; b.title = 'This statement wrote nothing.'; }
      tr.append(a, b);
      tb.append(tr);
    });
    table.append(cols, head, tb);
    box.replaceChildren(table);
    markCurrent();
  }
  doc.addEventListener('toggle', function (e) {
    var t = e.target;
    if (t.classList && t.classList.contains('file') && t.open) render(t.getAttribute('data-f'));
  }, true);

  // Review points in page order; n and p move between those of the kinds shown.
  // A point's item is "f<file>-l<point>", its row "f<file>-p<point>", its kind its k- class.
  var points = Array.prototype.slice.call(doc.querySelectorAll('li.pt'));
  function fileOf(li) { return li.id.slice(1, li.id.indexOf('-')); }
  function numberOf(li) { return li.id.slice(li.id.indexOf('-l') + 2); }
  function kindOf(li) { return /\bk-([a-z-]+)/.exec(li.className)[1]; }
  var current = -1, where = $('where');
  function shown(li) { return !body.classList.contains('hide-' + kindOf(li)); }
  function markCurrent() {
    var old = doc.querySelectorAll('.current');
    for (var i = 0; i < old.length; i++) old[i].classList.remove('current');
    if (current < 0) return;
    var li = points[current];
    li.classList.add('current');
    var row = $('f' + fileOf(li) + '-p' + numberOf(li));
    if (row) row.classList.add('current');
  }
  function showWhere() {
    if (where) where.textContent = current < 0 ? points.length + ' points' : 'point ' + (current + 1) + ' of ' + points.length;
  }
  function openFile(f) {
    var det = $('f' + f);
    if (!det) return null;
    if (!det.open) det.open = true;
    render(f);
    return det;
  }
  function showPoint(i) {
    current = i;
    var li = points[i], f = fileOf(li), p = numberOf(li);
    openFile(f);
    markCurrent();
    showWhere();
    var row = $('f' + f + '-p' + p) || li;
    row.scrollIntoView({block: 'center'});
    if (history.replaceState) history.replaceState(null, '', '#f' + f + '-p' + p);
  }
  function step(by) {
    for (var i = current + by; i >= 0 && i < points.length; i += by) {
      if (shown(points[i])) { showPoint(i); return; }
    }
  }
  function go(hash) {
    var m = /^#f(\d+)(?:-([pr])(\d+))?$/.exec(hash);
    if (!m) return false;
    var det = openFile(m[1]);
    if (!det) return false;
    if (m[2] === 'p') {
      var li = $('f' + m[1] + '-l' + m[3]);
      if (li) { showPoint(points.indexOf(li)); return true; }
    }
    var target = m[2] ? $(hash.slice(1)) : det;
    (target || det).scrollIntoView({block: m[2] ? 'center' : 'start'});
    return true;
  }
  doc.addEventListener('click', function (e) {
    var a = e.target.closest && e.target.closest('a[href^="#f"]');
    if (!a || e.button !== 0 || e.ctrlKey || e.metaKey || e.shiftKey) return;
    var hash = a.getAttribute('href');
    if (go(hash)) {
      e.preventDefault();
      if (history.pushState && location.hash !== hash) history.pushState(null, '', hash);
    }
  });
  window.addEventListener('hashchange', function () { go(location.hash); });
  doc.addEventListener('keydown', function (e) {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    var t = e.target;
    if (t && (t.isContentEditable || t.tagName === 'TEXTAREA' || t.tagName === 'SELECT' ||
              (t.tagName === 'INPUT' && t.type !== 'checkbox'))) return;
    if (e.key === 'n') { step(1); e.preventDefault(); }
    else if (e.key === 'p') { step(-1); e.preventDefault(); }
  });
  var prev = $('prev'), next = $('next');
  if (prev) prev.addEventListener('click', function () { step(-1); });
  if (next) next.addEventListener('click', function () { step(1); });

  // The kind filter: an unticked kind's points leave the lists and the views.
  var boxes = doc.querySelectorAll('#bar input[data-kind]');
  for (var b = 0; b < boxes.length; b++) {
    boxes[b].addEventListener('change', function (e) {
      body.classList.toggle('hide-' + e.target.getAttribute('data-kind'), !e.target.checked);
    });
  }

  // The file table sorts by the column whose header is clicked; equal rows keep the run's order.
  var ft = $('filetable');
  if (ft) {
    var ths = ft.tHead.rows[0].cells;
    Array.prototype.forEach.call(ths, function (th, c) {
      var button = th.querySelector('button');
      if (!button) return;
      button.addEventListener('click', function () {
        var num = th.getAttribute('data-type') === 'num', was = th.getAttribute('aria-sort');
        var dir = was === 'descending' ? 'ascending' : was === 'ascending' ? 'descending' : num ? 'descending' : 'ascending';
        Array.prototype.forEach.call(ths, function (h) { h.removeAttribute('aria-sort'); });
        th.setAttribute('aria-sort', dir);
        var rows = Array.prototype.slice.call(ft.tBodies[0].rows);
        function key(r) { var td = r.cells[c]; return num ? +td.getAttribute('data-v') : td.textContent.toLowerCase(); }
        function order(r) { return +r.cells[0].getAttribute('data-v'); }
        rows.sort(function (x, y) {
          var a = key(x), z = key(y), o = a < z ? -1 : a > z ? 1 : 0;
          if (dir === 'descending') o = -o;
          return o || order(x) - order(y);
        });
        var frag = doc.createDocumentFragment();
        rows.forEach(function (r) { frag.append(r); });
        ft.tBodies[0].append(frag);
      });
    });
  }

  // At the start: the place the address names, or else the file of the first review point opened.
  showWhere();
  if (!go(location.hash) && points.length) openFile(fileOf(points[0]));

  // #selftest: where the parts of the first screen lie, for the page's own tests.
  if (location.hash === '#selftest') {
    var facts = {};
    function place(name, e) {
      var r = e ? e.getBoundingClientRect() : null;
      facts[name + '-top'] = r ? Math.round(r.top) : -1;
      facts[name + '-bottom'] = r ? Math.round(r.bottom) : -1;
    }
    function write() {
      var text = Object.keys(facts).map(function (k) { return k + '=' + facts[k]; }).join(' ');
      doc.documentElement.setAttribute('data-selftest', text);
    }
    facts.vw = window.innerWidth;
    facts.vh = window.innerHeight;
    place('summary', $('summary'));
    place('first-point', $('first'));
    place('first-row', doc.querySelector('tr.note'));
    facts['rendered-files'] = Object.keys(rendered).length;
    facts['rows'] = doc.querySelectorAll('tr.seg').length;
    facts['notes'] = doc.querySelectorAll('tr.note').length;
    facts['points'] = points.length;
    facts['script-ms'] = Math.round(performance.now());
    write();
    if (window.PerformanceObserver) {
      try {
        new PerformanceObserver(function (list) {
          list.getEntries().forEach(function (e) { facts[e.name] = Math.round(e.startTime); });
          write();
        }).observe({type: 'paint', buffered: true});
      } catch (err) {}
    }
  }
})();
)js";
// clang-format on

}  // namespace

// A kind or status has its colour in a root variable of its own, defined once for the light scheme
// and again in the dark media block. Classes only point --k at that variable: s-failed resolves to
// #cf222e in light and #ff7b72 in dark without a second rule. A new kind therefore needs a
// variable with its exact name in both blocks, or the var() that KindStyleRules writes for it
// resolves to nothing and its badges and notes lose their tint.
std::string_view ReviewPageStyle() {
  // Some rules depend on the markup and the script. The file table's rows are grids with eleven
  // column widths, so adding or removing a column means changing that list along with the cells.
  // The 46px of --bar-h is a starting value: the script replaces it with the bar's measured height
  // at load and on resize, because the bar may wrap, and the sticky table heads and scroll margins
  // are computed from it. Elements of class js-only stay hidden until the html element has the
  // class js, which kScript does not add.
  return kStyle;
}

std::string_view ReviewPageScript() {
  // A point is found through its ids: list item f3-l2 belongs to file 3 and pairs with note row
  // f3-p2, and the third item in that file's list must describe the third p entry, because the
  // note copies its message from there. Rows exist only after render, so openFile calls it
  // directly instead of waiting for the toggle event; the rendered flag turns the second call into
  // a no-op. Stepping skips points of hidden kinds and stops at either end without wrapping. In
  // the sorted table, equal keys fall back to the first cell's data-v in both directions.
  return kScript;
}

// Writes three lines of rules per kind, derived from the name so that the class, the hide class
// and the colour variable cannot drift apart. For a kind named warning the first is
// .k-warning{--k:var(--warning)}. The name goes into selectors unescaped, and the script's kindOf
// reads it back with a pattern of lower-case letters and hyphens, so a name with a digit, capital,
// blank or underscore would be cut short or not be found.
std::string KindStyleRules() {
  std::string rules;
  // The cast relies on the kinds being numbered from 0 to kReviewKindCount - 1 without gaps. A
  // kind numbered outside that range would get no colour and no hiding rules here, and no name in
  // KindNames.
  for (int i = 0; i < kReviewKindCount; ++i) {
    // Held as a std::string so that the literals below can be joined to it with +.
    const std::string kind = ReviewKindName(static_cast<ReviewKind>(i));
    // Custom properties are inherited, so setting --k on a row or list item also colours the
    // cells, badges and links inside it, which need no kind class of their own.
    rules += ".k-" + kind + "{--k:var(--" + kind + ")}\n";
    // The hide class sits on the body, so one class change filters the summary lists and the views
    // alike, including views rendered later. The selectors need both the hide class and the
    // matching kind class: with hide-tip set, an item of class k-warning stays visible. The
    // script's shown() tests the same hide class, which keeps the n and p keys in step with what
    // is displayed.
    rules += ".hide-" + kind + " .pt.k-" + kind + ",.hide-" + kind + " tr.note.k-" + kind +
             "{display:none}\n";
    // A statement's row is kept when its kind is hidden, since it still carries the code; only the
    // tint goes. The selector has one class more than the style sheet's tinting rule for rows, so
    // it wins wherever the two stand in relation to each other. The hatching of empty cells is
    // marked !important there and survives. A row bears the class of its lowest-numbered kind:
    // with points of kinds 0 and 3, hiding kind 0 clears the tint while the note of kind 3
    // remains.
    rules += ".hide-" + kind + " tr.seg.k-" + kind + ">td{background:none}\n";
  }
  // With a kind count of zero the loop does not run and the result is empty.
  return rules;
}

// The position of a name is its meaning: the script looks up KINDS[p[1]], so a point written with
// kind number 2 gets the third name. The loop must therefore follow the same numbering as the page
// data. The order is also a ranking, because a row with several points takes the colour of the
// lowest number. Reordering the kinds changes which one shows.
std::string KindNames() {
  std::string names;
  for (int i = 0; i < kReviewKindCount; ++i) {
    // The blank goes between names only. The script splits on single blanks, so a leading one
    // would yield an empty first entry and move each kind up by one, and a trailing one would add
    // a nameless kind at the end.
    if (i > 0) names += ' ';
    // A name containing a blank would be split into two entries and shift the kinds after it.
    names += ReviewKindName(static_cast<ReviewKind>(i));
  }
  return names;
}
