// The review page's script: builds a file's side-by-side view from its data when the file is
// opened, moves between review points with n and p, hides the kinds unticked in the bar and sorts
// the file table by the column whose header is clicked.
(function () {
  'use strict';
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

  // The review kinds, most urgent first: a row shows the colour of its most urgent point.
  var pageData = JSON.parse($('page-data').textContent);
  function urgency(kind) { return pageData.kinds.indexOf(kind); }

  // Side-by-side views, built from the file's data the first time the file is opened.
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
  // A file's data: its source and output lines; for each row of the view the number of source
  // lines it shows (the rows take the source in order); for each output line the row it belongs
  // to; and its review points, each with its row, kind, source line and output line. The points'
  // messages are taken from the file's list of points.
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
    if (!d) return;
    var items = $('f' + f).querySelectorAll('li.pt');
    var pointsOf = d.rowSourceLines.map(function () { return []; });
    var outputOf = d.rowSourceLines.map(function () { return []; });
    d.points.forEach(function (p, i) { pointsOf[p.row].push(i); });
    d.outputRows.forEach(function (row, i) { outputOf[row].push(i + 1); });
    var table = el('table', 'sbs');
    var cols = el('colgroup');
    cols.append(el('col'), el('col'));
    var head = el('thead'), hr = el('tr');
    hr.append(el('th', '', 'Source'), el('th', '', 'Output'));
    head.append(hr);
    var tb = el('tbody'), next = 1;
    d.rowSourceLines.forEach(function (count, i) {
      var marks = {}, top = null;
      pointsOf[i].forEach(function (j) {
        var p = d.points[j], k = p.kind, li = items[j];
        var tr = el('tr', 'note k-' + k);
        tr.id = 'f' + f + '-p' + j;
        var td = el('td');
        td.colSpan = 2;
        td.append(el('span', 'badge k-' + k, k),
                  el('span', 'loc', 'line ' + p.sourceLine + ' \u2192 ' + p.outputLine));
        var msg = li && li.querySelector('.msg'), why = li && li.querySelector('.why');
        if (why) td.append(el('span', 'why', why.textContent + ' '));
        td.append(el('span', 'msg', msg ? msg.textContent : ''));
        tr.append(td);
        tb.append(tr);
        marks[p.outputLine] = k;
        if (top === null || urgency(k) < urgency(top)) top = k;
      });
      var tr = el('tr', 'seg' + (top !== null ? ' k-' + top : ''));
      tr.id = 'f' + f + '-r' + i;
      var a = el('td', 'src'), b = el('td', 'out'), blank = true;
      for (var end = next + count; next < end; next++) a.append(line(next, d.source[next - 1]));
      outputOf[i].forEach(function (n) {
        var l = line(n, d.output[n - 1]);
        if (marks[n]) l.className = 'l at k-' + marks[n];
        if (/\S/.test(l.textContent)) blank = false;
        b.append(l);
      });
      if (count === 0) a.className = 'src none';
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
})();
