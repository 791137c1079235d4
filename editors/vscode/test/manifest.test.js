// manifest.test.js - the extension's version is Orvane's, in the form that
// VS Code wants (semantic versioning: 1.01 is 1.1.0), its changelog begins
// with that version, and its icon is a PNG of at least 128 pixels a side.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const manifest = require('../package.json');

const root = path.join(__dirname, '..', '..', '..');

// project(orvane VERSION 1.01 ...) -> "1.1.0": each part a number, three parts.
function projectVersion() {
  const cmake = fs.readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8');
  const found = /project\(\s*orvane\s+VERSION\s+([0-9.]+)/.exec(cmake);
  assert.ok(found, 'no project(orvane VERSION ...) in CMakeLists.txt');
  const parts = found[1].split('.').map(Number);
  while (parts.length < 3) parts.push(0);
  return parts.join('.');
}

test("the version is Orvane's", () => {
  assert.strictEqual(manifest.version, projectVersion());
});

test('the changelog begins with this version', () => {
  const changelog = fs.readFileSync(path.join(__dirname, '..', 'CHANGELOG.md'), 'utf8');
  assert.strictEqual(/^## (.+)$/m.exec(changelog)[1], manifest.version);
});

test('the icon is a PNG of at least 128 pixels a side', () => {
  const icon = fs.readFileSync(path.join(__dirname, '..', manifest.icon));
  assert.deepStrictEqual([...icon.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const width = icon.readUInt32BE(16);
  const height = icon.readUInt32BE(20);
  assert.ok(width >= 128 && height >= 128, `${width}x${height}`);
});

test('the licence is named', () => {
  assert.strictEqual(manifest.license, 'MIT');
});
