-- qelstat: this Neovim's session: its counters, its active time, its checkpoints and its end.
local program = require('qelstat.program')

-- Characters are InsertCharPre events. Commands are the ':' command lines entered and each
-- Normal-mode command that changes the text, seen through b:changedtick: when Neovim is back
-- in Normal mode (TextChanged) or when the command starts Insert mode (InsertEnter: o, cw, S).
-- What changes in Insert mode is typing, and what a ':' command changes is that command, so
-- both are taken into b:qelstat_tick without counting.

local M = {}

local state = {}

function M.begin()
  local now = os.time()
  state = {
    begin = now,
    last_input = now,
    characters = 0,
    commands = 0,
    active = 0,
    -- A ':' command ran and its changes are not yet taken into b:qelstat_tick.
    after_cmdline = false,
    -- Something to checkpoint: the beginning itself, so that a session killed early is kept.
    changed = true,
    timer = nil,
    id = string.format('nvim-%d-%d', vim.fn.getpid(), now),
  }
  vim.b.qelstat_tick = vim.b.changedtick
end

-- The session as qelstat-record and qelstat take it: begin,end,characters,commands,active.
function M.line()
  -- A clock set back must not give an end before the begin.
  local finish = math.max(os.time(), state.begin)
  local active = math.min(state.active, finish - state.begin)
  return string.format('%d,%d,%d,%d,%d', state.begin, finish, state.characters, state.commands,
    active)
end

-- Any input: the gap since the previous input is active when it is at most the idle limit.
function M.input()
  local now = os.time()
  local gap = now - state.last_input
  if gap > 0 and gap <= program.setting('qelstat_idle_seconds', 120) then
    state.active = state.active + gap
  end
  state.last_input = now
  state.changed = true
end

function M.typed()
  state.characters = state.characters + 1
  M.input()
end

-- Counts a change of the current buffer since b:qelstat_tick as one command, unless a ':'
-- command made it, and takes the buffer's tick as seen.
local function take_changes()
  local tick = vim.b.changedtick
  local seen = vim.b.qelstat_tick
  if not state.after_cmdline and seen ~= nil and tick ~= seen then
    state.commands = state.commands + 1
  end
  vim.b.qelstat_tick = tick
  state.after_cmdline = false
end

function M.text_changed()
  M.input()
  take_changes()
end

function M.insert_enter()
  M.input()
  take_changes()
end

function M.insert_leave()
  M.input()
  vim.b.qelstat_tick = vim.b.changedtick
end

-- A buffer entered starts from its present text: changes made elsewhere are no command here.
function M.buffer_enter()
  vim.b.qelstat_tick = vim.b.changedtick
end

local function settle_cmdline()
  if state.after_cmdline then
    vim.b.qelstat_tick = vim.b.changedtick
    state.after_cmdline = false
  end
end

-- A new ':' command line means the previous command has ended, even when keys typed ahead
-- kept Neovim from running scheduled callbacks: what it changed is taken as seen now. (A
-- prompt of input() or a search may come while a command still runs.)
function M.cmdline_enter()
  M.input()
  if vim.v.event.cmdtype == ':' then
    settle_cmdline()
  end
end

-- A ':' command line left with Enter is a command; one abandoned (Esc, CTRL-C) or blank is not.
function M.cmdline_leave()
  M.input()
  local event = vim.v.event
  if event.cmdtype ~= ':' or event.abort or not vim.fn.getcmdline():find('[^%s:]') then
    return
  end
  state.commands = state.commands + 1
  state.after_cmdline = true
  -- The command runs after this event; once Neovim waits for the next command, whatever it
  -- changed is taken as seen (when it changed nothing, no TextChanged comes to do it).
  vim.schedule(settle_cmdline)
end

-- Only when something changed since the last checkpoint that was written; a failed one
-- leaves the change to be written by the next.
local function checkpoint()
  if not state.changed or program.busy() then
    return
  end
  state.changed = false
  program.checkpoint(state.id, M.line(), function()
    state.changed = true
  end)
end

function M.start_checkpoints()
  if state.timer then
    return
  end
  local seconds = program.setting('qelstat_checkpoint_seconds', 60)
  state.timer = vim.fn.timer_start(seconds * 1000, function()
    checkpoint()
  end, { ['repeat'] = -1 })
end

-- At exit the session's line goes to the log through `qelstat-record end`.
function M.finish()
  if state.timer then
    vim.fn.timer_stop(state.timer)
    state.timer = nil
  end
  program.finish(state.id, M.line())
end

function M.show()
  program.show(M.line())
end

return M
