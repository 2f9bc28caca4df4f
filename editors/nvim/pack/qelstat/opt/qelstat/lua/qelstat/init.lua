-- qelstat: wires this Neovim's events and :QelStat to the session, and the optional setup{}.
local labels = require('qelstat.labels')
local session = require('qelstat.session')

local M = {}

-- Each handler reads the clock and bumps a counter: nothing here writes or starts a process.
-- A buffer's labels are found when it is entered, renamed, written or given a filetype.
function M.enable()
  session.begin()
  local group = vim.api.nvim_create_augroup('qelstat', { clear = true })
  local function on(events, callback)
    vim.api.nvim_create_autocmd(events, {
      group = group,
      callback = function(event)
        callback(event.buf)
      end,
    })
  end
  on('InsertCharPre', session.typed)
  on('InsertEnter', session.insert_enter)
  on('InsertLeave', session.insert_leave)
  on('TextChanged', session.text_changed)
  on({ 'TextChangedI', 'CmdlineChanged' }, session.input)
  on({ 'CursorMoved', 'CursorMovedI' }, session.moved)
  on('CmdlineEnter', session.cmdline_enter)
  on('CmdlineLeave', session.cmdline_leave)
  on('BufEnter', session.buffer_enter)
  on({ 'FileType', 'BufFilePost', 'BufWritePost' }, labels.find)
  on('BufWipeout', labels.forget)
  on('VimLeavePre', session.finish)
  if vim.v.vim_did_enter == 1 then
    session.start_checkpoints()
  else
    -- Settings made later in init.lua still apply to the checkpoint interval.
    on('VimEnter', session.start_checkpoints)
  end
  vim.api.nvim_create_user_command('QelStat', function()
    session.show()
  end, { bar = true })
end

-- setup{} sets the same g: variables that Vim reads, so one set of settings serves both.
local settings = { 'idle_seconds', 'checkpoint_seconds', 'record_program', 'program', 'log', 'exclude' }

function M.setup(options)
  for _, name in ipairs(settings) do
    if options and options[name] ~= nil then
      vim.g['qelstat_' .. name] = options[name]
    end
  end
end

return M
