// Draws the judge's report page from the JSON reports embedded in it (script blocks of type
// application/json, id "data-<name>"). At the top: the folder's reports with their start, commit
// and state (a report from another commit than the newest's, or an earlier run, is marked), and
// every failure, each linking to its cell. Then per report: what changed since <name>.previous.json
// (the report it replaced), and for "cases", "robust" and "stress" reports a verdict matrix per
// problem (a verdict and the CPU time in each cell, the failures spelt out below their rows) and a
// table of each program's margin, for "stress" the per-program table of the run; for "bench"
// reports log-log plots of median CPU time and peak memory against size, and the table of fitted
// exponents. Every drawn cell, marker and row keeps the numbers it shows in data attributes. Text
// from a report is only ever set as text or attribute values, never parsed as markup.
'use strict';
(function () {
  const SVG = 'http://www.w3.org/2000/svg';

  function setAttributes(node, attributes) {
    for (const [k, v] of Object.entries(attributes || {}))
      if (v !== undefined && v !== null) node.setAttribute(k, String(v));
    return node;
  }
  function el(tag, attributes, ...children) {
    const node = setAttributes(document.createElement(tag), attributes);
    for (const c of children)
      if (c !== undefined && c !== null) node.append(c instanceof Node ? c : String(c));
    return node;
  }
  function svgEl(tag, attributes) { return setAttributes(document.createElementNS(SVG, tag), attributes); }

  const list = (x) => (Array.isArray(x) ? x : []);
  const text = (x) => (x === undefined || x === null ? '' : String(x));
  const isNumber = (x) => typeof x === 'number' && Number.isFinite(x);
  // A number for a data attribute: as JSON wrote it, or absent.
  const dataNumber = (x) => (isNumber(x) ? x : undefined);

  function seconds(x) {
    if (!isNumber(x)) return '–';
    if (x >= 100) return x.toFixed(0) + ' s';
    if (x >= 1) return x.toFixed(2) + ' s';
    if (x >= 0.001) return (x * 1e3).toPrecision(3) + ' ms';
    if (x > 0) return (x * 1e6).toPrecision(3) + ' µs';
    return '0 s';
  }
  function megabytes(x) {
    if (!isNumber(x)) return '–';
    if (x >= 1000) return (x / 1000).toPrecision(3) + ' GB';
    if (x >= 1) return x.toPrecision(3) + ' MB';
    return (x * 1000).toPrecision(3) + ' KB';
  }
  const kilobytes = (kb) => (isNumber(kb) ? (kb / 1024).toFixed(1) + ' MiB' : '–');

  // Distinct values in order of first appearance: the listed ones, then those only in `more`.
  function ordered(listed, more) {
    const seen = new Set(), out = [];
    for (const x of [...list(listed), ...more]) {
      const s = text(x);
      if (!seen.has(s)) { seen.add(s); out.push(s); }
    }
    return out;
  }

  // ---- verdict matrices: "cases", "robust", "stress" ----

  const VERDICTS = {
    OK: ['.', 'v-ok'], WRONG: ['W', 'v-wrong'], CRASH: ['C', 'v-crash'], TIME: ['T', 'v-time'],
    MEMORY: ['M', 'v-memory'], OUTPUT: ['O', 'v-output'], MISSING: ['-', 'v-missing'],
  };
  const SLOW = ['t', 'v-slow'];  // TIME of a program marked slow: expected

  function verdictLook(run) {
    const v = text(run.verdict);
    if (v === 'TIME' && run.expected === true) return SLOW;
    return Object.hasOwn(VERDICTS, v) ? VERDICTS[v] : ['?', 'v-unknown'];
  }
  const passes = (run) => run.expected === true;

  // A cell's CPU time against its limit: under half of it, within a factor of two of it, over it.
  const TIME_CLASSES = [['t-fast', 'under half the limit'], ['t-near', 'half the limit up to the limit'],
                        ['t-over', 'over the limit']];
  function timeClass(cpu, limit) {
    if (!isNumber(cpu) || !isNumber(limit) || limit <= 0) return 't-none';
    return cpu > limit ? 't-over' : cpu >= limit / 2 ? 't-near' : 't-fast';
  }
  // At most six characters, for a cell.
  function cellSeconds(x) {
    if (!isNumber(x)) return '';
    if (x === 0) return '0ms';
    if (x < 0.001) return (x * 1e3).toFixed(2) + 'ms';
    if (x < 0.01) return (x * 1e3).toFixed(1) + 'ms';
    if (x < 1) return Math.round(x * 1e3) + 'ms';
    if (x < 10) return x.toFixed(2) + 's';
    if (x < 100) return x.toFixed(1) + 's';
    return x.toFixed(0) + 's';
  }

  function verdictLegend() {
    const p = el('p', { class: 'legend' });
    const keys = [...Object.entries(VERDICTS), ['TIME, expected of a slow program', SLOW]];
    for (const [v, [symbol, cls]] of keys)
      p.append(el('span', { class: 'legend-key' }, el('span', { class: 'cell ' + cls }, symbol), v));
    p.append(el('br'), 'CPU time in each cell: ');
    for (const [cls, what] of TIME_CLASSES)
      p.append(el('span', { class: 'legend-key' }, el('span', { class: 'time ' + cls }, what)));
    p.append('. Click a cell for its run; a failing row lists its failures below it.');
    return p;
  }

  // Column headers of at most SHORT characters, no two alike: the program's name without its
  // problem's prefix; a longer one cut at the end when no other column begins the same way, else
  // with the prefix it shares with another column elided (from the start of the word where they
  // part). The full names are in the headers' titles and in the legend below the matrix.
  const SHORT = 12;
  function shortNames(programs, letter) {
    const bare = programs.map((n) => (n.startsWith(letter + '_') && n.length > letter.length + 1
      ? n.slice(letter.length + 1) : n));
    const fit = (s) => (s.length <= SHORT ? s : s.slice(0, SHORT - 1) + '…');
    const common = (a, b) => { let k = 0; while (k < a.length && k < b.length && a[k] === b[k]) k++; return k; };
    const out = bare.map((s, i) => {
      if (s.length <= SHORT) return s;
      const others = bare.filter((_, j) => j !== i);
      const head = s.slice(0, SHORT - 1);
      if (!others.some((o) => o.startsWith(head))) return head + '…';
      const k = Math.max(...others.map((o) => common(s, o)));
      const start = s.lastIndexOf('_', k - 1) + 1;
      return start > 0 ? fit('…' + s.slice(start)) : fit(s);
    });
    // Still alike (names that part only near their ends): their ends, then numbered.
    const alike = (i) => out.some((o, j) => j !== i && o === out[i]);
    const tails = out.map((o, i) => (alike(i) ? '…' + bare[i].slice(-(SHORT - 1)) : o));
    return tails.map((o, i) => {
      if (!tails.some((t, j) => j !== i && t === o)) return o;
      const tag = '~' + (i + 1);
      return o.slice(0, SHORT - tag.length) + tag;
    });
  }

  function cellTitle(run) {
    const lines = [`${text(run.program)} on ${text(run.case)}: ${text(run.verdict)}` +
                   (run.verdict === 'TIME' && run.expected === true ? ' (expected: slow program)' : '')];
    lines.push(`CPU ${seconds(run.cpu_s)}, wall ${seconds(run.wall_s)}, peak ${kilobytes(run.peak_kb)}` +
               (isNumber(run.limit_s) ? `, limit ${seconds(run.limit_s)}` : ''));
    if (text(run.detail) !== '') lines.push(text(run.detail));
    if (text(run.finding) !== '') lines.push(`shrunk case: ${text(run.finding)}`);
    return lines.join('\n');
  }

  // A link to a folder of this machine (a stress run's shrunk case), its path as the text.
  function folderLink(path, cls) {
    const href = path.startsWith('/') ? 'file://' + path.split('/').map(encodeURIComponent).join('/') : path;
    return el('a', { class: cls, href, 'data-path': path }, path);
  }

  // One run's line in a details row or the failure summary: verdict, CPU time of the limit, detail.
  function runLine(run) {
    const parts = [text(run.verdict) + (run.verdict === 'TIME' && run.expected === true ? ' (expected)' : '')];
    if (run.verdict !== 'MISSING')
      parts.push(`CPU ${seconds(run.cpu_s)}` + (isNumber(run.limit_s) ? ` of ${seconds(run.limit_s)}` : ''));
    if (text(run.detail) !== '') parts.push(text(run.detail));
    return parts.join(' · ');
  }

  // Every failing run drawn, in drawing order, for the summary at the top of the page.
  const FAILURES = [];
  let cellCount = 0;

  function drawMatrix(name, problem, runs) {
    const letter = text(problem.letter);
    const programs = ordered(problem.programs, runs.map((r) => r.program));
    const cases = ordered(problem.cases, runs.map((r) => r.case));
    // One row per case; a second run of the same program and case (which a report should not
    // hold) gets a row of its own rather than hiding the first.
    const rows = new Map(cases.map((c) => [c, [new Map()]]));
    for (const run of runs) {
      const group = rows.get(text(run.case));
      let row = group.find((r) => !r.has(text(run.program)));
      if (!row) group.push(row = new Map());
      row.set(text(run.program), run);
    }
    const flat = [];
    for (const c of cases) for (const cells of rows.get(c)) flat.push({ case: c, cells });
    for (const row of flat) row.failing = [...row.cells.values()].some((r) => !passes(r));
    // Failing rows first, each part in the report's order.
    const sorted = [...flat.filter((r) => r.failing), ...flat.filter((r) => !r.failing)];

    const short = shortNames(programs, letter);
    const head = el('tr', {}, el('th', { class: 'corner' }, 'case'));
    programs.forEach((p, i) => head.append(el('th', { class: 'program', title: p, 'data-program': p }, short[i])));
    const body = el('tbody');
    for (const row of sorted) {
      const tr = el('tr', { class: row.failing ? 'failing' : 'passing', 'data-case': row.case },
                    el('th', { class: 'case', scope: 'row' }, row.case));
      // Below a failing row, its failures spelt out; a click on any cell adds that cell's run.
      const details = el('tr', { class: 'details', 'data-details-for': row.case, hidden: row.failing ? undefined : '' },
                         el('td', { colspan: programs.length + 1 }));
      for (const p of programs) {
        const run = row.cells.get(p);
        if (!run) {
          tr.append(el('td', { class: 'cell v-none', title: `${p} on ${row.case}: no run`,
                               'data-report': name, 'data-problem': letter, 'data-program': p, 'data-case': row.case }));
          continue;
        }
        const [symbol, cls] = verdictLook(run);
        const id = `cell-${++cellCount}`;
        const tclass = run.verdict === 'MISSING' ? 't-none' : timeClass(run.cpu_s, run.limit_s);
        const td = el('td', {
          class: 'cell ' + cls, id, title: cellTitle(run), tabindex: 0,
          'data-report': name, 'data-problem': letter, 'data-program': p, 'data-case': row.case,
          'data-verdict': text(run.verdict), 'data-expected': String(run.expected === true),
          'data-cpu-s': dataNumber(run.cpu_s), 'data-wall-s': dataNumber(run.wall_s),
          'data-peak-kb': dataNumber(run.peak_kb), 'data-limit-s': dataNumber(run.limit_s),
          'data-detail': text(run.detail), 'data-time': tclass,
        }, el('span', { class: 'symbol' }, symbol),
        run.verdict === 'MISSING' ? null : el('span', { class: 'time ' + tclass }, cellSeconds(run.cpu_s)));
        td.run = run;
        tr.append(td);
        if (!passes(run)) {
          details.firstChild.append(el('div', { class: 'detail', 'data-program': p },
            el('a', { href: '#' + id }, p), ': ' + runLine(run),
            text(run.finding) ? el('span', {}, ' · shrunk case ', folderLink(text(run.finding), 'finding')) : null));
          FAILURES.push({ report: name, problem: letter, run, id });
        }
      }
      body.append(tr, details);
    }
    const table = el('table', { class: 'matrix', 'data-report': name, 'data-problem': letter,
                                'data-rows': sorted.length, 'data-columns': programs.length },
                     el('thead', {}, head), body);
    const wrap = el('div', { class: 'matrix-wrap' }, table);
    // The legend names the columns shortened beyond their problem's prefix.
    const renamed = programs.map((p, i) => [p, short[i]]).filter(([p, s]) => p !== s && p !== `${letter}_${s}`);
    if (renamed.length) {
      const legend = el('p', { class: 'columns', 'data-report': name, 'data-problem': letter }, 'Shortened columns: ');
      renamed.forEach(([p, s], i) => legend.append(i ? ', ' : '',
        el('span', { class: 'column-key', 'data-program': p, 'data-short': s }, el('b', {}, s), ' ' + p)));
      wrap.append(legend);
    }
    return wrap;
  }

  // A click on a cell shows its run in the details row below its row (a second click hides it).
  function pickCell(td, keep) {
    const tr = td.parentElement, details = tr.nextElementSibling;
    if (!details || !details.classList.contains('details') || !td.run) return;
    const box = details.firstChild, old = box.querySelector('.picked');
    const same = old && old.getAttribute('data-cell') === td.id;
    if (old) old.remove();
    for (const c of document.querySelectorAll('td.cell.selected')) c.classList.remove('selected');
    if (same && !keep) {
      if (!tr.classList.contains('failing')) details.hidden = true;
      return;
    }
    box.prepend(el('pre', { class: 'picked', 'data-cell': td.id }, cellTitle(td.run)));
    td.classList.add('selected');
    details.hidden = false;
  }

  // The per-program table a stress run prints, from its runs: runs, verdicts, answers the same as
  // the reference's, the checker's verdicts (checked: accepted or rejected), the first failure and
  // the folder of its shrunk case.
  function drawStressSummary(name, letter, runs) {
    const programs = ordered([], runs.map((r) => r.program));
    const head = el('tr', {}, ...['program', 'runs', 'verdicts', '=ref', 'accepted', 'rejected', 'undecided',
                                  'checked', 'first failure', 'shrunk case'].map((h) => el('th', {}, h)));
    const body = el('tbody');
    for (const p of programs) {
      const mine = runs.filter((r) => text(r.program) === p);
      const ran = mine.filter((r) => r.verdict !== 'MISSING');
      const counts = Object.keys(VERDICTS).map((v) => [v, mine.filter((r) => r.verdict === v).length])
        .filter(([, n]) => n > 0);
      const checker = (w) => ran.filter((r) => r.checker === w).length;
      const accepted = checker('accepted'), rejected = checker('rejected'), undecided = checker('undecided');
      const identical = ran.filter((r) => r.identical === true).length;
      const first = mine.find((r) => !passes(r));
      const found = mine.find((r) => text(r.finding) !== '');
      const checked = accepted + rejected;
      body.append(el('tr', {
        class: first ? 'failing' : 'passing', 'data-report': name, 'data-problem': letter, 'data-program': p,
        'data-runs': ran.length, 'data-identical': identical, 'data-accepted': accepted, 'data-rejected': rejected,
        'data-undecided': undecided, 'data-failure': first ? text(first.case) : '',
        'data-finding': found ? text(found.finding) : '',
      },
      el('th', { scope: 'row' }, p),
      el('td', { class: 'num' }, ran.length),
      el('td', {}, counts.map(([v, n]) => `${n} ${v}`).join(', ')),
      el('td', { class: 'num' }, identical),
      el('td', { class: 'num' }, accepted), el('td', { class: 'num' }, rejected), el('td', { class: 'num' }, undecided),
      el('td', { class: 'num' }, ran.length ? `${checked}/${ran.length} (${Math.round(100 * checked / ran.length)}%)` : '–'),
      el('td', {}, first ? `${text(first.case)}: ${runLine(first)}` : ''),
      el('td', {}, found ? folderLink(text(found.finding), 'finding') : '')));
    }
    return el('table', { class: 'stress-summary', 'data-report': name, 'data-problem': letter },
              el('thead', {}, head), body);
  }

  function drawMargins(name, letter, margins) {
    const head = el('tr', {}, ...['program', 'passed', 'slowest case', 'CPU', 'limit', 'margin', 'warning']
      .map((h) => el('th', {}, h)));
    const body = el('tbody');
    for (const m of margins) {
      const failing = !(isNumber(m.passed) && isNumber(m.runs) && m.passed === m.runs);
      body.append(el('tr', {
        class: failing ? 'failing' : 'passing', 'data-report': name, 'data-problem': letter,
        'data-program': text(m.program), 'data-passed': dataNumber(m.passed), 'data-runs': dataNumber(m.runs),
        'data-slow': String(m.slow === true), 'data-slowest-case': text(m.slowest_case),
        'data-slowest-cpu-s': dataNumber(m.slowest_cpu_s), 'data-limit-s': dataNumber(m.limit_s),
        'data-margin': dataNumber(m.margin), 'data-warning': text(m.warning),
      },
      el('th', { scope: 'row' }, text(m.program) + (m.slow === true ? ' (slow)' : '')),
      el('td', { class: 'num' }, `${text(m.passed)}/${text(m.runs)}`),
      el('td', {}, text(m.slowest_case)),
      el('td', { class: 'num' }, seconds(m.slowest_cpu_s)),
      el('td', { class: 'num' }, seconds(m.limit_s)),
      el('td', { class: 'num' }, isNumber(m.margin) ? (m.margin >= 10 ? m.margin.toFixed(0) : m.margin.toPrecision(2)) + '×' : '–'),
      el('td', { class: 'warning' }, text(m.warning))));
    }
    return el('table', { class: 'margins', 'data-report': name, 'data-problem': letter }, el('thead', {}, head), body);
  }

  const runsOf = (report) => list(report.runs).filter((r) => r && typeof r === 'object');

  function drawVerdicts(name, report, section) {
    const runs = runsOf(report);
    const summary = report.summary && typeof report.summary === 'object' ? report.summary : {};
    const count = (key, computed) => (isNumber(summary[key]) ? summary[key] : computed);
    const totals = {
      runs: count('runs', runs.length),
      ok: count('ok', runs.filter((r) => r.verdict === 'OK').length),
      failed: count('failed', runs.filter((r) => !passes(r)).length),
      expected_time: count('expected_time', runs.filter((r) => r.verdict === 'TIME' && passes(r)).length),
    };
    section.append(el('p', {
      class: 'totals', 'data-runs': totals.runs, 'data-ok': totals.ok, 'data-failed': totals.failed,
      'data-expected-time': totals.expected_time,
    }, `${totals.runs} runs: ${totals.ok} OK, ${totals.failed} ${totals.failed === 1 ? 'failure' : 'failures'}` +
       (totals.expected_time ? `, ${totals.expected_time} expected TIME of slow programs` : '')));
    const stress = text(report.kind) === 'stress';
    if (stress && isNumber(report.seed)) {
      const sizes = list(report.sizes).map(text).join(',');
      section.append(el('p', { class: 'settings', 'data-seed': report.seed, 'data-count': dataNumber(report.count) },
        `seed ${report.seed}` + (isNumber(report.count) ? `, ${report.count} tests` : '') +
        (sizes ? `, sizes ${sizes}` : '') + (text(report.out) ? `; findings under ${text(report.out)}` : '')));
    }
    section.append(verdictLegend());

    const problems = list(report.problems).filter((p) => p && typeof p === 'object');
    const letters = ordered(problems.map((p) => p.letter), runs.map((r) => r.problem));
    if (letters.length === 0) section.append(el('p', { class: 'note' }, 'No runs in this report.'));
    for (const letter of letters) {
      const problem = problems.find((p) => text(p.letter) === letter) || { letter };
      const mine = runs.filter((r) => text(r.problem) === letter);
      const failed = mine.filter((r) => !passes(r)).length;
      const limits = [];
      if (isNumber(problem.time_limit_s)) limits.push(`time ${seconds(problem.time_limit_s)}`);
      if (isNumber(problem.memory_mib) && problem.memory_mib > 0) limits.push(`memory ${problem.memory_mib} MiB`);
      if (isNumber(problem.output_mib) && problem.output_mib > 0) limits.push(`output ${problem.output_mib} MiB`);
      section.append(el('h3', { id: `${name}-${letter}` }, `Problem ${letter.toUpperCase()}`));
      section.append(el('p', { class: 'limits' }, [
        `${mine.length} runs, ${failed} ${failed === 1 ? 'failure' : 'failures'}`, ...limits].join(' · ')));
      if (stress && mine.length) section.append(drawStressSummary(name, letter, mine));
      if (mine.length === 0 && list(problem.cases).length === 0) {
        section.append(el('p', { class: 'note' }, 'No runs.'));
      } else if (stress) {
        // A stress run's tests are many and mostly alike: their rows folded, the failing ones first.
        section.append(el('details', { class: 'tests' }, el('summary', {},
          `Every test (${list(problem.cases).length || ordered([], mine.map((r) => r.case)).length} rows)`),
          drawMatrix(name, problem, mine)));
      } else {
        section.append(drawMatrix(name, problem, mine));
      }
      const margins = list(report.margins).filter((m) => m && text(m.problem) === letter);
      if (margins.length) section.append(drawMargins(name, letter, margins));
    }
  }

  // ---- bench: log-log plots and fits ----

  const COLOURS = ['#0072b2', '#d55e00', '#009e73', '#cc79a7', '#e69f00', '#56b4e9', '#000000'];
  const SHAPES = ['circle', 'square', 'triangle', 'diamond', 'down', 'cross'];

  // A marker of the given shape centred on (x, y); hollow for a result whose run did not end well.
  function marker(shape, x, y, colour, hollow) {
    const r = 4, paint = hollow ? { fill: '#ffffff', stroke: colour, 'stroke-width': 1.5 } : { fill: colour };
    if (shape === 'circle') return svgEl('circle', { cx: x, cy: y, r, ...paint });
    if (shape === 'square') return svgEl('rect', { x: x - r, y: y - r, width: 2 * r, height: 2 * r, ...paint });
    const points = {
      triangle: [[0, -1.2], [1.1, 0.8], [-1.1, 0.8]],
      diamond: [[0, -1.3], [1.3, 0], [0, 1.3], [-1.3, 0]],
      down: [[0, 1.2], [1.1, -0.8], [-1.1, -0.8]],
      cross: [[-1, -0.4], [-0.4, -0.4], [-0.4, -1], [0.4, -1], [0.4, -0.4], [1, -0.4], [1, 0.4], [0.4, 0.4],
              [0.4, 1], [-0.4, 1], [-0.4, 0.4], [-1, 0.4]],
    }[shape];
    return svgEl('polygon', { points: points.map(([dx, dy]) => `${x + dx * r},${y + dy * r}`).join(' '), ...paint });
  }

  // The label of the tick at 10^k: a round number in the unit that suits it.
  function decadeLabel(k, unit) {
    if (unit === '') return k >= 0 && k <= 6 ? String(10 ** k) : `1e${k}`;
    const scales = unit === 's' ? [[0, 's'], [-3, 'ms'], [-6, 'µs']] : [[3, 'GB'], [0, 'MB'], [-3, 'KB']];
    for (const [e, name] of scales)
      if (k >= e && (k - e <= 2 || (e === scales[0][0] && k - e <= 5))) return `${10 ** (k - e)} ${name}`;
    return `1e${k} ${unit}`;
  }

  // The decades [lo, hi] that hold all the values, at least one decade wide.
  function decades(values) {
    let lo = Math.floor(Math.log10(values.reduce((a, b) => Math.min(a, b))));
    let hi = Math.ceil(Math.log10(values.reduce((a, b) => Math.max(a, b))));
    if (hi <= lo) hi = lo + 1;
    return [lo, hi];
  }

  // One log-log plot: `lines` are [{program, series, label, colour, shape, points: [{result, x, y}]}].
  function drawPlot(name, letter, plot, caption, unit, lines, unplotted) {
    const W = 660, H = 360, left = 76, right = 170, top = 14, bottom = 44;
    const pw = W - left - right, ph = H - top - bottom;
    const figure = el('figure', { class: 'plot', 'data-report': name, 'data-problem': letter, 'data-plot': plot });
    const all = lines.flatMap((l) => l.points);
    if (all.length === 0) {
      figure.append(el('p', { class: 'note' }, `${caption}: no result with a size to plot.`));
      return figure;
    }
    const [xlo, xhi] = decades(all.map((p) => p.x));
    const [ylo, yhi] = decades(all.map((p) => p.y));
    const px = (x) => left + (Math.log10(x) - xlo) / (xhi - xlo) * pw;
    const py = (y) => top + ph - (Math.log10(y) - ylo) / (yhi - ylo) * ph;
    const s = svgEl('svg', { class: 'plot', width: W, height: H, viewBox: `0 0 ${W} ${H}`, role: 'img',
                             'aria-label': caption, 'data-plot': plot, 'data-markers': all.length });
    const grid = (x1, y1, x2, y2, minor) =>
      s.append(svgEl('line', { class: minor ? 'grid minor' : 'grid', x1, y1, x2, y2 }));
    const minorTicks = (lo, hi) => (hi - lo <= 6 ? [2, 3, 4, 5, 6, 7, 8, 9] : []);
    const xstep = Math.ceil((xhi - xlo) / 10), ystep = Math.ceil((yhi - ylo) / 10);
    for (let k = xlo; k <= xhi; k++) {
      grid(px(10 ** k), top, px(10 ** k), top + ph, false);
      if (k < xhi) for (const m of minorTicks(xlo, xhi)) grid(px(m * 10 ** k), top, px(m * 10 ** k), top + ph, true);
      if ((k - xlo) % xstep === 0) {
        const t = svgEl('text', { x: px(10 ** k), y: top + ph + 16, 'text-anchor': 'middle', class: 'tick', 'data-decade': k });
        t.textContent = decadeLabel(k, '');
        s.append(t);
      }
    }
    for (let k = ylo; k <= yhi; k++) {
      grid(left, py(10 ** k), left + pw, py(10 ** k), false);
      if (k < yhi) for (const m of minorTicks(ylo, yhi)) grid(left, py(m * 10 ** k), left + pw, py(m * 10 ** k), true);
      if ((k - ylo) % ystep === 0) {
        const t = svgEl('text', { x: left - 6, y: py(10 ** k) + 4, 'text-anchor': 'end', class: 'tick', 'data-decade': k });
        t.textContent = decadeLabel(k, unit);
        s.append(t);
      }
    }
    s.append(svgEl('line', { class: 'axis', x1: left, y1: top + ph, x2: left + pw, y2: top + ph }));
    s.append(svgEl('line', { class: 'axis', x1: left, y1: top, x2: left, y2: top + ph }));
    const xl = svgEl('text', { x: left + pw / 2, y: H - 8, 'text-anchor': 'middle' });
    xl.textContent = 'size';
    s.append(xl);
    const yl = svgEl('text', { x: 12, y: top + ph / 2, 'text-anchor': 'middle', transform: `rotate(-90 12 ${top + ph / 2})` });
    yl.textContent = caption[0].toLowerCase() + caption.slice(1);
    s.append(yl);

    lines.forEach((line, i) => {
      const g = svgEl('g', { class: 'program', 'data-program': line.program, 'data-series': line.series });
      const points = [...line.points].sort((a, b) => a.x - b.x);
      g.append(svgEl('polyline', {
        class: 'line', stroke: line.colour, 'data-program': line.program, 'data-series': line.series,
        'data-points': points.length, points: points.map((p) => `${px(p.x).toFixed(1)},${py(p.y).toFixed(1)}`).join(' '),
      }));
      for (const p of points) {
        const exit = text(p.result.exit);
        const m = marker(line.shape, px(p.x), py(p.y), line.colour, exit !== 'ok');
        setAttributes(m, { class: 'marker', 'data-program': line.program, 'data-series': line.series,
                           'data-test': text(p.result.test), 'data-size': p.x, 'data-value': p.y, 'data-exit': exit });
        const title = svgEl('title');
        title.textContent = `${line.program}, ${text(p.result.test)} (size ${p.x}): ` +
                            (unit === 's' ? seconds(p.y) : megabytes(p.y)) + (exit !== 'ok' ? ` (exit: ${exit})` : '');
        m.append(title);
        g.append(m);
      }
      s.append(g);
      // legend entry
      const ly = top + 10 + i * 18, lx = left + pw + 14;
      const entry = svgEl('g', { class: 'legend-entry', 'data-program': line.program, 'data-series': line.series });
      entry.append(svgEl('line', { x1: lx, y1: ly, x2: lx + 22, y2: ly, stroke: line.colour, 'stroke-width': 1.5 }));
      entry.append(marker(line.shape, lx + 11, ly, line.colour, false));
      const label = svgEl('text', { x: lx + 28, y: ly + 4 });
      label.textContent = line.label;
      entry.append(label);
      s.append(entry);
    });
    figure.append(s);
    figure.append(el('figcaption', { 'data-unplotted': unplotted }, caption + ' against size, log-log; a hollow marker: the run did not exit ok' +
      (unplotted ? `; ${unplotted} ${unplotted === 1 ? 'value' : 'values'} of zero or none not shown` : '')));
    return figure;
  }

  function drawFits(name, letter, fits) {
    const head = el('tr', {}, ...['program', 'series', 'fitted exponent', 'stated cost', 'stated exponent', 'verdict']
      .map((h) => el('th', {}, h)));
    const body = el('tbody');
    for (const f of fits) {
      body.append(el('tr', {
        'data-report': name, 'data-problem': letter, 'data-program': text(f.program), 'data-series': text(f.series),
        'data-exponent': dataNumber(f.exponent), 'data-stated-cost': text(f.stated_cost),
        'data-stated-exponent': dataNumber(f.stated_exponent), 'data-verdict': text(f.verdict),
      },
      el('th', { scope: 'row' }, text(f.program)),
      el('td', {}, text(f.series)),
      el('td', { class: 'num' }, isNumber(f.exponent) ? f.exponent.toFixed(2) : '–'),
      el('td', {}, text(f.stated_cost)),
      el('td', { class: 'num' }, isNumber(f.stated_exponent) ? f.stated_exponent.toFixed(2) : '–'),
      el('td', { class: text(f.verdict) === 'ok' ? 'fit-ok' : 'fit-other' }, text(f.verdict))));
    }
    return el('table', { class: 'fits', 'data-report': name, 'data-problem': letter }, el('thead', {}, head), body);
  }

  function drawResults(name, letter, results) {
    const head = el('tr', {}, ...['test', 'program', 'series', 'size', 'exit', 'median CPU', 'wall', 'peak', 'output']
      .map((h) => el('th', {}, h)));
    const body = el('tbody');
    for (const r of results) {
      const wall = isNumber(r.min_wall_s) && isNumber(r.max_wall_s)
        ? `${seconds(r.min_wall_s)} – ${seconds(r.max_wall_s)}` : seconds(r.median_wall_s);
      body.append(el('tr', {
        class: text(r.exit) === 'ok' ? 'passing' : 'failing', 'data-report': name, 'data-problem': letter,
        'data-program': text(r.program), 'data-test': text(r.test), 'data-size': dataNumber(r.size),
        'data-exit': text(r.exit), 'data-median-cpu-s': dataNumber(r.median_cpu_s), 'data-peak-mb': dataNumber(r.peak_mb),
      },
      el('th', { scope: 'row' }, text(r.test)),
      el('td', {}, text(r.program)), el('td', {}, text(r.series)),
      el('td', { class: 'num' }, isNumber(r.size) ? r.size : '–'),
      el('td', {}, text(r.exit)),
      el('td', { class: 'num' }, seconds(r.median_cpu_s)),
      el('td', { class: 'num' }, wall),
      el('td', { class: 'num' }, megabytes(r.peak_mb)),
      el('td', {}, text(r.output))));
    }
    return el('details', {}, el('summary', {}, `All ${results.length} results`),
              el('table', { class: 'results', 'data-report': name, 'data-problem': letter }, el('thead', {}, head), body));
  }

  function drawBench(name, report, section) {
    const results = list(report.results).filter((r) => r && typeof r === 'object');
    const fits = list(report.fits).filter((f) => f && typeof f === 'object');
    section.append(el('p', { class: 'totals', 'data-results': results.length },
      `${results.length} results` + (isNumber(report.runs_per_program) ? `, ${report.runs_per_program} runs per program` : '')));
    const letters = ordered([], [...results.map((r) => r.problem), ...fits.map((f) => f.problem)]);
    if (letters.length === 0) section.append(el('p', { class: 'note' }, 'No results in this report.'));
    for (const letter of letters) {
      const mine = results.filter((r) => text(r.problem) === letter);
      section.append(el('h3', { id: `${name}-${letter}` }, `Problem ${letter.toUpperCase()}`));
      const sized = mine.filter((r) => isNumber(r.size) && r.size > 0);
      const programs = ordered([], sized.map((r) => r.program));
      const seriesNames = ordered([], sized.map((r) => text(r.series)));
      const keys = ordered([], sized.map((r) => JSON.stringify([text(r.program), text(r.series)])));
      const plots = el('div', { class: 'plots' });
      for (const [plot, caption, field, unit] of [['cpu', 'Median CPU time', 'median_cpu_s', 's'],
                                                  ['memory', 'Peak memory', 'peak_mb', 'MB']]) {
        let unplotted = 0;
        const lines = keys.map((key) => {
          const [program, series] = JSON.parse(key);
          const i = programs.indexOf(program);
          const points = [];
          for (const r of sized)
            if (text(r.program) === program && text(r.series) === series) {
              if (isNumber(r[field]) && r[field] > 0) points.push({ result: r, x: r.size, y: r[field] });
              else unplotted++;
            }
          return { program, series, points, colour: COLOURS[i % COLOURS.length], shape: SHAPES[i % SHAPES.length],
                   label: seriesNames.length > 1 ? `${program} (${series})` : program };
        });
        plots.append(drawPlot(name, letter, plot, caption, unit, lines, unplotted));
      }
      section.append(plots);
      const myFits = fits.filter((f) => text(f.problem) === letter);
      if (myFits.length) section.append(drawFits(name, letter, myFits));
      if (mine.length) section.append(drawResults(name, letter, mine));
    }
  }

  // ---- what changed since the previous report of the same name ----

  // The noise rule: a program's CPU time moved when the larger of its two totals is more than 1.5
  // times the smaller and more than 20 ms above it.
  const NOISE_RATIO = 1.5, NOISE_S = 0.02;
  const NOISE_RULE = `more than ${NOISE_RATIO}× and more than ${NOISE_S * 1e3} ms`;
  const moved = (a, b) => Math.max(a, b) > NOISE_RATIO * Math.min(a, b) && Math.abs(a - b) > NOISE_S;

  // The runs (or bench results) of two reports of one kind, matched by problem, program and case
  // (for bench: test, series and side).
  function changes(report, previous) {
    const bench = text(report.kind) === 'bench';
    const items = (r) => (bench ? list(r.results).filter((x) => x && typeof x === 'object') : runsOf(r));
    const key = bench
      ? (x) => JSON.stringify([text(x.problem), text(x.program), text(x.test), text(x.series), text(x.side)])
      : (x) => JSON.stringify([text(x.problem), text(x.program), text(x.case)]);
    const outcome = bench ? (x) => text(x.exit)
      : (x) => text(x.verdict) + (x.verdict === 'TIME' && x.expected === true ? ' (expected)' : '');
    const cpu = (x) => (bench ? x.median_cpu_s : x.cpu_s);
    const before = new Map(items(previous).map((x) => [key(x), x]));
    const now = new Map(items(report).map((x) => [key(x), x]));
    const verdicts = [], totals = new Map();
    let added = 0, removed = 0;
    for (const [k, x] of now) {
      const old = before.get(k);
      if (!old) { added++; continue; }
      if (outcome(old) !== outcome(x))
        verdicts.push({ problem: text(x.problem), program: text(x.program), case: bench ? text(x.test) : text(x.case),
                        before: outcome(old), now: outcome(x) });
      if (isNumber(cpu(old)) && isNumber(cpu(x)) && x.verdict !== 'MISSING' && old.verdict !== 'MISSING') {
        const p = JSON.stringify([text(x.problem), text(x.program)]);
        const t = totals.get(p) || { before: 0, now: 0, runs: 0 };
        t.before += cpu(old), t.now += cpu(x), t.runs++;
        totals.set(p, t);
      }
    }
    for (const k of before.keys()) if (!now.has(k)) removed++;
    const times = [];
    for (const [p, t] of totals)
      if (moved(t.before, t.now)) {
        const [problem, program] = JSON.parse(p);
        times.push({ problem, program, ...t });
      }
    return { verdicts, times, added, removed, bench };
  }

  function drawChanges(name, report, previous, previousName) {
    const box = el('div', { class: 'changes', id: `changes-${name}`, 'data-report': name, 'data-previous': previousName });
    box.append(el('h3', {}, `Changed since the previous report (${previousName}.json` +
      (text(previous.started) ? `, started ${text(previous.started)}` : '') +
      (text(previous.commit) ? `, commit ${shortCommit(previous)}` : '') + ')'));
    if (text(previous.kind) !== text(report.kind)) {
      box.append(el('p', { class: 'note' }, `${previousName}.json is of kind "${text(previous.kind)}": nothing to compare.`));
      return { box, count: 0 };
    }
    const c = changes(report, previous);
    if (c.verdicts.length) {
      const head = el('tr', {}, ...['problem', 'program', c.bench ? 'test' : 'case', 'before', 'now'].map((h) => el('th', {}, h)));
      const body = el('tbody');
      for (const v of c.verdicts)
        body.append(el('tr', { 'data-problem': v.problem, 'data-program': v.program, 'data-case': v.case,
                               'data-before': v.before, 'data-now': v.now },
          el('td', {}, v.problem.toUpperCase()), el('th', { scope: 'row' }, v.program), el('td', {}, v.case),
          el('td', { class: 'before' }, v.before), el('td', { class: 'now' }, v.now)));
      box.append(el('p', {}, `${c.verdicts.length} ${c.bench ? 'exits' : 'verdicts'} changed:`),
                 el('table', { class: 'verdict-changes', 'data-report': name }, el('thead', {}, head), body));
    } else {
      box.append(el('p', { class: 'no-verdict-change' }, `No ${c.bench ? 'exit' : 'verdict'} changed.`));
    }
    if (c.times.length) {
      const head = el('tr', {}, ...['problem', 'program', 'runs', 'CPU before', 'CPU now', 'ratio'].map((h) => el('th', {}, h)));
      const body = el('tbody');
      for (const t of c.times)
        body.append(el('tr', { 'data-problem': t.problem, 'data-program': t.program, 'data-runs': t.runs,
                               'data-before-s': t.before, 'data-now-s': t.now, class: t.now > t.before ? 'slower' : 'faster' },
          el('td', {}, t.problem.toUpperCase()), el('th', { scope: 'row' }, t.program), el('td', { class: 'num' }, t.runs),
          el('td', { class: 'num' }, seconds(t.before)), el('td', { class: 'num' }, seconds(t.now)),
          el('td', { class: 'num' }, t.before > 0 ? (t.now / t.before).toFixed(2) + '×' : '–')));
      box.append(el('p', {}, `${c.times.length} ${c.times.length === 1 ? 'program\'s' : 'programs\''} CPU time moved:`),
                 el('table', { class: 'time-changes', 'data-report': name }, el('thead', {}, head), body));
    } else {
      box.append(el('p', { class: 'no-time-change' }, 'No program\'s CPU time moved beyond the noise.'));
    }
    box.append(el('p', { class: 'note' }, `A program's CPU time is its total over the ${c.bench ? 'tests' : 'cases'} both ` +
      `reports ran; it moved when the two totals differ by ${NOISE_RULE}.` +
      (c.added || c.removed ? ` Only in this report: ${c.added}; only in the previous one: ${c.removed}.` : '')));
    return { box, count: c.verdicts.length + c.times.length };
  }

  // ---- the page ----

  const DRAW = { cases: drawVerdicts, robust: drawVerdicts, stress: drawVerdicts, bench: drawBench };

  const shortCommit = (r) => (text(r.commit) === '' ? 'not recorded'
    : text(r.commit).slice(0, 10) + (r.dirty === true ? ' (dirty)' : ''));
  const startedAt = (r) => (text(r.started) === '' ? NaN : Date.parse(text(r.started)));
  function duration(ms) {
    const s = Math.round(ms / 1000);
    if (s < 60) return `${s} s`;
    if (s < 3600) return `${Math.floor(s / 60)} min ${s % 60} s`;
    if (s < 86400) return `${Math.floor(s / 3600)} h ${Math.floor(s % 3600 / 60)} min`;
    return `${Math.floor(s / 86400)} days`;
  }

  const main = document.getElementById('report');
  const blocks = [...document.querySelectorAll('script[type="application/json"][id^="data-"]')];
  const entries = blocks.map((block) => {
    const name = block.id.slice('data-'.length);
    try {
      const report = JSON.parse(block.textContent);
      if (!report || typeof report !== 'object' || Array.isArray(report)) throw new Error('not a JSON object');
      return { name, report };
    } catch (e) {
      return { name, error: e.message };
    }
  });
  // <name>.previous.json is the report <name>.json replaced: compared with it, not drawn on its own.
  const names = new Set(entries.map((e) => e.name));
  const isPrevious = (e) => e.name.endsWith('.previous') && names.has(e.name.slice(0, -'.previous'.length));
  const previousOf = new Map(entries.filter(isPrevious).map((e) => [e.name.slice(0, -'.previous'.length), e]));
  const shown = entries.filter((e) => !isPrevious(e));

  // The newest report (latest start); a report is marked when its commit or tree differs from the
  // newest's, or, on the same commit, when it started earlier.
  const dated = shown.filter((e) => e.report && Number.isFinite(startedAt(e.report)));
  const newest = dated.reduce((a, e) => (!a || startedAt(e.report) > startedAt(a.report) ? e : a), null);
  for (const e of shown) {
    if (!e.report || !newest || e === newest) continue;
    const r = e.report, n = newest.report;
    if (text(r.commit) !== text(n.commit) || (r.dirty === true) !== (n.dirty === true) || text(r.commit) === '') {
      e.stale = 'commit';
      e.why = `From another ${text(r.commit) === text(n.commit) ? 'state of the tree' : 'commit'}: this report ran on ` +
              `${shortCommit(r)}, the newest (${newest.name}.json, started ${text(n.started)}) on ${shortCommit(n)}. ` +
              'Its results may not hold for the code as it is.';
    } else if (!(startedAt(r) >= startedAt(n))) {
      e.stale = 'earlier';
      e.why = 'An earlier run: ' + (Number.isFinite(startedAt(r))
        ? `started ${duration(startedAt(n) - startedAt(r))} before the newest report (${newest.name}.json)`
        : `no start time recorded; the newest report is ${newest.name}.json`) +
        (r.dirty === true ? ', on a dirty tree of the same commit: the code may have changed in between.' : ', on the same commit.');
    }
  }

  const overview = el('section', { class: 'overview', id: 'overview' }, el('h2', {}, 'Reports in this folder'));
  const failures = el('section', { class: 'failures', id: 'failures' });
  main.append(overview, failures);
  const runsTable = el('tbody');
  if (shown.length === 0) overview.append(el('p', { class: 'note' }, 'No reports in this folder.'));
  else overview.append(el('table', { class: 'runs' }, el('thead', {}, el('tr', {},
    ...['report', 'kind', 'started', 'commit', 'state', 'failures', 'changed since the previous']
      .map((h) => el('th', {}, h)))), runsTable));

  let drawn = 0;
  for (const entry of shown) {
    const { name, report } = entry;
    const section = el('section', { class: 'report', id: `report-${name}`, 'data-report': name });
    main.append(section);
    drawn++;
    const link = (label) => el('a', { href: `#report-${name}` }, label);
    if (!report) {
      section.append(el('h2', {}, `${name}.json`), el('p', { class: 'error unreadable' }, `cannot read ${name}.json: ${entry.error}`));
      runsTable.append(el('tr', { 'data-report': name }, el('th', { scope: 'row' }, link(`${name}.json`)),
                          el('td', { colspan: 6 }, 'unreadable')));
      continue;
    }
    const kind = text(report.kind);
    section.setAttribute('data-kind', kind);
    section.append(el('h2', {}, text(report.title) || `${name}.json`));
    const meta = [`${name}.json`, `kind ${kind || '(none)'}`, `started ${text(report.started) || 'not recorded'}`,
                  `commit ${shortCommit(report)}`];
    if (isNumber(report.jobs)) meta.push(`${report.jobs} ${report.jobs === 1 ? 'job' : 'jobs'}`);
    section.append(el('p', { class: 'meta', 'data-started': text(report.started), 'data-commit': text(report.commit),
                             'data-dirty': String(report.dirty === true) }, meta.join(' · ')));
    if (entry.stale) {
      section.setAttribute('data-stale', entry.stale);
      section.append(el('p', { class: 'stale-banner stale-' + entry.stale, 'data-stale': entry.stale }, entry.why));
    }
    const row = el('tr', { 'data-report': name, 'data-started': text(report.started), 'data-commit': text(report.commit),
                           'data-dirty': String(report.dirty === true), 'data-stale': entry.stale || '' },
      el('th', { scope: 'row' }, link(text(report.title) || name), ` (${name}.json)`), el('td', {}, kind || '(none)'),
      el('td', {}, text(report.started) || 'not recorded'),
      el('td', { title: text(report.commit) }, shortCommit(report)),
      el('td', { class: entry.stale ? 'stale-badge stale-' + entry.stale : '' },
         entry.stale === 'commit' ? 'other commit' : entry.stale === 'earlier' ? 'earlier run'
           : entry === newest ? 'newest' : ''));
    runsTable.append(row);
    const before = FAILURES.length;
    let changeCell = el('td', { class: 'note' }, 'no previous report');
    const previous = previousOf.get(name);
    if (previous && previous.report) {
      const { box, count } = drawChanges(name, report, previous.report, previous.name);
      section.append(box);
      changeCell = el('td', { 'data-changes': count }, el('a', { href: `#changes-${name}` },
        count ? `${count} ${count === 1 ? 'change' : 'changes'}` : 'nothing changed'));
    } else if (previous) {
      changeCell = el('td', { class: 'note' }, `cannot read ${previous.name}.json`);
    }
    const draw = Object.hasOwn(DRAW, kind) ? DRAW[kind] : null;
    if (!draw) {
      section.append(el('p', { class: 'error unknown-kind' }, `unknown report kind "${kind}"`));
    } else {
      try {
        draw(name, report, section);
      } catch (e) {
        section.append(el('p', { class: 'draw-error' }, `this report could not be drawn: ${e.message}`));
      }
    }
    const mine = FAILURES.length - before;
    row.append(el('td', { class: mine ? 'num failing-count' : 'num' }, Object.hasOwn(DRAW, kind) && kind !== 'bench' ? mine : '–'),
               changeCell);
  }

  // Every failure at the top, by report, each linking to its cell.
  const PER_REPORT = 25;
  failures.append(el('h2', {}, FAILURES.length ? `Failures (${FAILURES.length})` : 'Failures'));
  if (FAILURES.length === 0) failures.append(el('p', { class: 'no-failures' }, 'No failures in any report.'));
  for (const entry of shown) {
    const mine = FAILURES.filter((f) => f.report === entry.name);
    if (mine.length === 0) continue;
    const group = el('div', { class: 'failure-group', 'data-report': entry.name },
      el('h3', {}, el('a', { href: `#report-${entry.name}` }, text(entry.report.title) || entry.name), ` (${entry.name}.json)`,
         entry.stale ? el('span', { class: 'stale-badge stale-' + entry.stale }, entry.stale === 'commit' ? 'other commit' : 'earlier run') : null));
    const items = el('ul');
    for (const f of mine.slice(0, PER_REPORT)) {
      const r = f.run;
      items.append(el('li', { class: 'failure', 'data-report': f.report, 'data-problem': f.problem,
                              'data-program': text(r.program), 'data-case': text(r.case), 'data-verdict': text(r.verdict),
                              'data-detail': text(r.detail), 'data-cell': f.id },
        el('a', { href: '#' + f.id }, `${f.problem.toUpperCase()} · ${text(r.program)} · ${text(r.case)}`),
        ': ' + runLine(r),
        text(r.finding) ? el('span', {}, ' · shrunk case ', folderLink(text(r.finding), 'finding')) : null));
    }
    if (mine.length > PER_REPORT)
      items.append(el('li', { class: 'more' }, `and ${mine.length - PER_REPORT} more in this report: its rows with ✗`));
    group.append(items);
    failures.append(group);
  }

  // A cell named by the address (#cell-N, as the failures link to it) is shown picked, its folded
  // section opened.
  function showTarget() {
    const target = location.hash.length > 1 ? document.getElementById(decodeURIComponent(location.hash.slice(1))) : null;
    if (!target || !target.matches('td.cell')) return;
    for (let e = target.parentElement; e; e = e.parentElement) if (e.tagName === 'DETAILS') e.open = true;
    pickCell(target, true);
    target.scrollIntoView({ block: 'center' });
  }
  main.addEventListener('click', (event) => {
    const td = event.target.closest('td.cell');
    if (td) pickCell(td, false);
  });
  main.addEventListener('keydown', (event) => {
    const td = event.target.closest('td.cell');
    if (td && (event.key === 'Enter' || event.key === ' ')) { event.preventDefault(); pickCell(td, false); }
  });
  window.addEventListener('hashchange', showTarget);
  showTarget();
  main.setAttribute('data-rendered', String(drawn));
})();
