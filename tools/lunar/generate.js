// Writes the lunar year table (one 32-bit word per lunar year 1900-2100) and a table of sample dates that
// the tests compare the converter against. Run by hand: npm install && node generate.js [repo root].
'use strict';

const fs = require('fs');
const path = require('path');
const { Solar, LunarYear } = require('lunar-javascript');

const FIRST_YEAR = 1900;
const LAST_YEAR = 2100;
// Whole days since 1970-01-01 (the library's Julian days fall at noon or at midnight by call).
const dayNumber = (s) => Date.UTC(s.getYear(), s.getMonth() - 1, s.getDay()) / 86400000;
const root = path.resolve(process.argv[2] || path.join(__dirname, '..', '..'));

// Word layout, low bit first:
//   bits 0-12  one bit per month in calendar order (leap month included): 1 = 30 days, 0 = 29 days
//   bits 13-16 the leap month (it follows the ordinary month of that number); 0 = none
//   bits 17-22 the new year's day as days after 1 January of the same Gregorian year
function yearWord(year) {
    const months = LunarYear.fromYear(year).getMonths().filter((m) => m.getYear() === year);
    let lengths = 0;
    let leap = 0;
    months.forEach((m, i) => {
        const days = m.getDayCount();
        if (days !== 29 && days !== 30) throw new Error(`${year}: month of ${days} days`);
        if (days === 30) lengths |= 1 << i;
        if (m.getMonth() < 0) leap = -m.getMonth();
    });
    if (months.length !== (leap ? 13 : 12)) throw new Error(`${year}: ${months.length} months`);
    if (months[0].getMonth() !== 1) throw new Error(`${year}: first month ${months[0].getMonth()}`);
    const first = Solar.fromJulianDay(months[0].getFirstJulianDay());
    if (first.getYear() !== year) throw new Error(`${year}: new year in ${first.getYear()}`);
    const offset = dayNumber(first) - dayNumber(Solar.fromYmd(year, 1, 1));
    if (offset < 0 || offset > 63) throw new Error(`${year}: new year offset ${offset}`);
    return { word: (lengths | (leap << 13) | (offset << 17)) >>> 0, months };
}

const words = [];
for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) words.push(yearWord(y).word);

// Every day of the table, decoded from the words, must match the library's day-by-day conversion.
function verifyWords() {
    let solar = Solar.fromYmd(FIRST_YEAR, 1, 1).next(words[0] >>> 17);
    for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
        const w = words[y - FIRST_YEAR];
        const leap = (w >>> 13) & 15;
        if (dayNumber(solar) - dayNumber(Solar.fromYmd(y, 1, 1)) !== w >>> 17) throw new Error(`${y}: gap`);
        for (let i = 0; i < (leap ? 13 : 12); i++) {
            const month = leap && i >= leap ? i : i + 1;
            const isLeap = leap !== 0 && i === leap;
            const days = (w >> i) & 1 ? 30 : 29;
            for (let d = 1; d <= days; d++, solar = solar.next(1)) {
                const l = solar.getLunar();
                if (l.getYear() !== y || Math.abs(l.getMonth()) !== month || l.getDay() !== d ||
                    (l.getMonth() < 0) !== isLeap)
                    throw new Error(`${solar.toYmd()}: table ${y} ${month} ${d} ${isLeap}`);
            }
        }
    }
}
verifyWords();

// Samples come from the day-by-day conversion (Solar -> Lunar), a path of the library apart from the month
// list the table is built from. Fixed dates first, then every leap month's first day, then a spread.
const samples = [];
const seen = new Set();
function addSample(y, m, d) {
    const key = y * 10000 + m * 100 + d;
    if (seen.has(key)) return;
    seen.add(key);
    const l = Solar.fromYmd(y, m, d).getLunar();
    samples.push([key, l.getYear(), Math.abs(l.getMonth()), l.getDay(), l.getMonth() < 0]);
}
[[1900, 1, 31], [1900, 2, 1], [2003, 6, 21], [2020, 5, 23], [2023, 3, 22], [2024, 2, 10], [2025, 7, 25],
 [2027, 2, 6], [2030, 2, 3], [2101, 1, 28]].forEach((d) => addSample(...d));
for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
    for (const m of yearWord(y).months) {
        if (m.getMonth() >= 0) continue;
        const s = Solar.fromJulianDay(m.getFirstJulianDay());
        addSample(s.getYear(), s.getMonth(), s.getDay());
        const before = s.next(-1);
        addSample(before.getYear(), before.getMonth(), before.getDay());
    }
}
// A fixed pseudo-random spread so that the file only changes when the library does.
let seed = 20240210;
const start = Solar.fromYmd(1900, 1, 31).getJulianDay();
const span = Solar.fromYmd(2101, 1, 28).getJulianDay() - start;
for (let i = 0; i < 300; i++) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const s = Solar.fromJulianDay(start + (seed % (span + 1)));
    addSample(s.getYear(), s.getMonth(), s.getDay());
}
samples.sort((a, b) => a[0] - b[0]);

const hex = (w) => '0x' + w.toString(16).padStart(8, '0');
const rows = [];
for (let i = 0; i < words.length; i += 6) rows.push('    ' + words.slice(i, i + 6).map(hex).join(', ') + ',');
fs.writeFileSync(path.join(root, 'src/marketdata/lunar_table.cpp'),
    `// The lunar year table, lunar years ${FIRST_YEAR} to ${LAST_YEAR}: generated by tools/lunar/generate.js from\n` +
    '// lunar-javascript; do not edit by hand. Layout of a word: see LunarYearWords in lunar.h.\n' +
    '#include "marketdata/lunar.h"\n\n' +
    '// clang-format off\n' +
    `const quint32 LunarYearWords[LunarLastYear - LunarFirstYear + 1] = {\n${rows.join('\n')}\n};\n` +
    '// clang-format on\n');

fs.writeFileSync(path.join(root, 'tests/marketdata/lunar_samples_fixture.h'),
    '// Solar dates and their lunar dates as lunar-javascript gives them: generated by tools/lunar/generate.js;\n' +
    '// do not edit by hand.\n' +
    '#pragma once\n\n#include <array>\n\n' +
    'struct LunarSample {\n    int dateNum;\n    int year;\n    int month;\n    int day;\n    bool leap;\n};\n\n' +
    '// clang-format off\n' +
    `inline constexpr std::array<LunarSample, ${samples.length}> LunarSamples{{\n` +
    samples.map((s) => `    {${s[0]}, ${s[1]}, ${s[2]}, ${s[3]}, ${s[4]}},`).join('\n') + '\n}};\n' +
    '// clang-format on\n');

console.log(`${words.length} year words, ${samples.length} samples written under ${root}`);
