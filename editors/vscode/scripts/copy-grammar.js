// copy-grammar.js - puts the lesson grammar into the extension before it is
// tested or packaged. The grammar's one copy in the source tree is
// editors/textmate/pilot.tmLanguage.json, which other editors read too.
'use strict';
const fs = require('fs');
const path = require('path');

const source = path.join(__dirname, '..', '..', 'textmate', 'pilot.tmLanguage.json');
const target = path.join(__dirname, '..', 'syntaxes', 'pilot.tmLanguage.json');
fs.mkdirSync(path.dirname(target), { recursive: true });
fs.copyFileSync(source, target);
