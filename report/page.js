// Draws the judge's report page from the JSON reports embedded in it (script blocks of type
// application/json, id "data-<name>"): for "cases", "robust" and "stress" reports a verdict matrix
// per problem and a table of each program's margin; for "bench" reports log-log plots of median
// CPU time and peak memory against size, and the table of fitted exponents. Every drawn cell,
// marker and row keeps the numbers it shows in data attributes. Text from a report is only ever
// set as text or attribute values, never parsed as markup.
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

  function verdictLegend() {
    const p = el('p', { class: 'legend' });
    const keys = [...Object.entries(VERDICTS), ['TIME, expected of a slow program', SLOW]];
    for (const [v, [symbol, cls]] of keys)
      p.append(el('span', { class: 'legend-key' }, el('span', { class: 'cell ' + cls }, symbol), v));
    return p;
  }

  // Column headers: the program's name without its problem's prefix, shortened; the full name on hover.
  function shortNames(programs, letter) {
    const used = new Map();
    return programs.map((name) => {
      let s = name.startsWith(letter + '_') ? name.slice(letter.length + 1) : name;
      if (s.length > 10) s = s.slice(0, 9) + '…';
      const n = (used.get(s) || 0) + 1;
      used.set(s, n);
      if (n === 1) return s;
      // A second program with the same short name: numbered, still within ten characters.
      const base = s.endsWith('…') ? s.slice(0, -1) : s, tag = String(n);
      return base.length + tag.length <= 10 ? base + tag : base.slice(0, 10 - tag.length - 1) + '…' + tag;
    });
  }

  function cellTitle(run) {
    const lines = [`${text(run.program)} on ${text(run.case)}: ${text(run.verdict)}` +
                   (run.verdict === 'TIME' && run.expected === true ? ' (expected: slow program)' : '')];
    lines.push(`CPU ${seconds(run.cpu_s)}, wall ${seconds(run.wall_s)}, peak ${kilobytes(run.peak_kb)}` +
               (isNumber(run.limit_s) ? `, limit ${seconds(run.limit_s)}` : ''));
    if (text(run.detail) !== '') lines.push(text(run.detail));
    return lines.join('\n');
  }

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
      for (const p of programs) {
        const run = row.cells.get(p);
        if (!run) {
          tr.append(el('td', { class: 'cell v-none', title: `${p} on ${row.case}: no run`,
                               'data-report': name, 'data-problem': letter, 'data-program': p, 'data-case': row.case }));
          continue;
        }
        const [symbol, cls] = verdictLook(run);
        tr.append(el('td', {
          class: 'cell ' + cls, title: cellTitle(run),
          'data-report': name, 'data-problem': letter, 'data-program': p, 'data-case': row.case,
          'data-verdict': text(run.verdict), 'data-expected': String(run.expected === true),
          'data-cpu-s': dataNumber(run.cpu_s), 'data-wall-s': dataNumber(run.wall_s),
          'data-peak-kb': dataNumber(run.peak_kb), 'data-limit-s': dataNumber(run.limit_s),
          'data-detail': text(run.detail),
        }, symbol));
      }
      body.append(tr);
    }
    return el('table', { class: 'matrix', 'data-report': name, 'data-problem': letter,
                         'data-rows': sorted.length, 'data-columns': programs.length },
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

  function drawVerdicts(name, report, section) {
    const runs = list(report.runs).filter((r) => r && typeof r === 'object');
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
      if (isNumber(problem.memory_mib)) limits.push(`memory ${problem.memory_mib} MiB`);
      if (isNumber(problem.output_mib)) limits.push(`output ${problem.output_mib} MiB`);
      section.append(el('h3', { id: `${name}-${letter}` }, `Problem ${letter.toUpperCase()}`));
      section.append(el('p', { class: 'limits' }, [
        `${mine.length} runs, ${failed} ${failed === 1 ? 'failure' : 'failures'}`, ...limits].join(' · ')));
      if (mine.length === 0 && list(problem.cases).length === 0) {
        section.append(el('p', { class: 'note' }, 'No runs.'));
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

  // ---- the page ----

  const DRAW = { cases: drawVerdicts, robust: drawVerdicts, stress: drawVerdicts, bench: drawBench };

  const main = document.getElementById('report');
  const blocks = [...document.querySelectorAll('script[type="application/json"][id^="data-"]')];
  const contents = el('ul', { class: 'contents' });
  main.append(contents);
  if (blocks.length === 0) main.append(el('p', { class: 'note' }, 'No reports in this folder.'));
  for (const block of blocks) {
    const name = block.id.slice('data-'.length);
    const section = el('section', { class: 'report', id: `report-${name}`, 'data-report': name });
    main.append(section);
    let report;
    try {
      report = JSON.parse(block.textContent);
      if (!report || typeof report !== 'object' || Array.isArray(report)) throw new Error('not a JSON object');
    } catch (e) {
      section.append(el('h2', {}, `${name}.json`), el('p', { class: 'error unreadable' }, `cannot read ${name}.json: ${e.message}`));
      contents.append(el('li', {}, el('a', { href: `#report-${name}` }, `${name}.json`), ': unreadable'));
      continue;
    }
    const kind = text(report.kind);
    section.setAttribute('data-kind', kind);
    section.append(el('h2', {}, text(report.title) || `${name}.json`));
    const meta = [`${name}.json`, `kind ${kind || '(none)'}`];
    if (text(report.started)) meta.push(`started ${text(report.started)}`);
    if (isNumber(report.jobs)) meta.push(`${report.jobs} ${report.jobs === 1 ? 'job' : 'jobs'}`);
    section.append(el('p', { class: 'meta' }, meta.join(' · ')));
    contents.append(el('li', {}, el('a', { href: `#report-${name}` }, text(report.title) || name), ` (${kind || 'no kind'})`));
    const draw = Object.hasOwn(DRAW, kind) ? DRAW[kind] : null;
    if (!draw) {
      section.append(el('p', { class: 'error unknown-kind' }, `unknown report kind "${kind}"`));
      continue;
    }
    try {
      draw(name, report, section);
    } catch (e) {
      section.append(el('p', { class: 'draw-error' }, `this report could not be drawn: ${e.message}`));
    }
  }
  main.setAttribute('data-rendered', String(blocks.length));
})();
