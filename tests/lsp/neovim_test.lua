-- neovim_test.lua - Neovim's own LSP client (vim.lsp) with orvane-lsp:
-- opens a lesson, receives its diagnostics in the buffer, and jumps from a
-- J to its label with vim.lsp.buf.definition().
--
--   ORVANE_LSP=SERVER FIXTURES=DIR nvim --headless -u NONE -i NONE -c 'luafile neovim_test.lua'
--
-- Ends Neovim with status 0 when everything holds, 1 otherwise, each
-- failure told on standard error.
local server = os.getenv('ORVANE_LSP')
local fixtures = os.getenv('FIXTURES')
local failures = 0

local function fail(what)
  io.stderr:write('FAIL ' .. what .. '\n')
  failures = failures + 1
end

local function check(holds, what)
  if holds then io.stdout:write('ok ' .. what .. '\n') else fail(what) end
end

local client_id = vim.lsp.start_client({
  name = 'orvane',
  cmd = { server },
  root_dir = fixtures,
})

-- The 1-based line and the byte column of `needle` in the buffer.
local function find(needle)
  for number, text in ipairs(vim.api.nvim_buf_get_lines(0, 0, -1, false)) do
    local at = text:find(needle, 1, true)
    if at then return number, at - 1 end
  end
  error('no ' .. needle .. ' in the buffer')
end

local function open(name)
  vim.cmd('edit ' .. fixtures .. '/' .. name)
  vim.lsp.buf_attach_client(0, client_id)
end

-- The diagnostics of a lesson with mistakes, where the buffer has them.
open('mistakes.p')
local arrived = vim.wait(20000, function() return #vim.diagnostic.get(0) >= 3 end, 20)
check(arrived, 'diagnostics arrive for mistakes.p')
local by_code = {}
for _, d in ipairs(vim.diagnostic.get(0)) do
  local code = d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code)
  by_code[code] = d
end
local punctuation = by_code['reference-punctuation']
local line, column = find('#SECRET.')
check(punctuation ~= nil and punctuation.lnum == line - 1 and punctuation.col == column,
      'reference-punctuation at #SECRET., after an emoji and an accented letter')
check(punctuation ~= nil and punctuation.severity == vim.diagnostic.severity.ERROR,
      'reference-punctuation is an error')
local unknown = by_code['unknown-label']
line = find('J:*FINSH')
check(unknown ~= nil and unknown.lnum == line - 1, 'unknown-label on the J')
check(by_code['duplicate-label'] ~= nil and
      by_code['duplicate-label'].severity == vim.diagnostic.severity.WARN,
      'duplicate-label is a warning')

-- From J(#TRIES<3):*ASK to the label.
open('lesson.p')
vim.wait(20000, function() return vim.lsp.buf_is_attached(0, client_id) end, 20)
local jump_line, jump_column = find('J(#TRIES<3):*ASK')
vim.api.nvim_win_set_cursor(0, { jump_line, jump_column + #'J(#TRIES<3):*' + 1 })
local label_line = find('*ASK')
vim.lsp.buf.definition()
local jumped = vim.wait(20000, function() return vim.api.nvim_win_get_cursor(0)[1] == label_line end, 20)
check(jumped, 'go to definition lands on *ASK')
check(vim.api.nvim_win_get_cursor(0)[2] == 1, 'on the label\'s name')

vim.lsp.stop_client(client_id)
if failures > 0 then vim.cmd('cquit 1') else vim.cmd('qall!') end
