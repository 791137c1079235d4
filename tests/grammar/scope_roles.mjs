// scope_roles.mjs - the role (a letter of check/lesson_roles.h) that the
// TextMate grammar's scopes give a character.
//
// The innermost scope that names a role decides, except that a remark and
// the part of a line past its 128th byte take their role whatever lies
// inside them.
const kRoles = [
  ["invalid.illegal.overlong", "o"],
  ["comment.line.remark", "r"],
  ["invalid.illegal", "u"],
  ["keyword.control.command", "c"],
  ["punctuation.separator.colon", "c"],
  ["punctuation.separator.continuation", "k"],
  ["constant.language.condition", "q"],
  ["keyword.operator.relational", "q"],
  ["comment.other.ignored", "."],
  ["comment.line.shebang", "."],
  ["punctuation.section.parens", "."],
  ["variable.other.label", "l"],
  ["entity.name.label", "l"],
  ["punctuation.definition.label", "."],
  ["variable.other", "v"],
  ["constant.numeric", "e"],
  ["keyword.operator", "e"],
  ["keyword.other.dump", "t"],
  ["string.unquoted", "t"],
];
const kDominant = ["o", "r"];

function roleOf(scope) {
  for (const [prefix, role] of kRoles) {
    if (scope === prefix || scope.startsWith(prefix + ".")) return role;
  }
  return null;
}

export function roleOfScopes(scopes) {
  const roles = scopes.map(roleOf);
  for (const dominant of kDominant) {
    if (roles.includes(dominant)) return dominant;
  }
  for (let i = roles.length - 1; i >= 0; --i) {
    if (roles[i] !== null) return roles[i];
  }
  return ".";
}
