-- qelstat: this Neovim's session, recorded as stretches of one project and language each:
-- their counters, their active time, their checkpoints and their ends.
local labels = require('qelstat.labels')
local program = require('qelstat.program')

-- Characters are InsertCharPre events. Commands are the ':' command lines entered and each
-- Normal-mode command that changes the text, seen through b:changedtick: when Neovim is back
-- in Normal mode (TextChanged) or when the command starts Insert mode (InsertEnter: o, cw, S).
-- What changes in Insert mode is typing, and what a ':' command changes is that command, so
-- both are taken into b:qelstat_tick without counting.
--
-- A stretch ends when an input comes in a buffer of another project or language: its line is
-- handed to qelstat-record then, and the next stretch begins with that input. The first
-- stretch takes the labels of the buffer of its first input (a file named on the command line
-- is loaded after init.lua); without any input, those of the buffer at its end.

local M = {}

local state = {}
local stretch = {}

local function begin_stretch(begin, found)
  if begin == state.id_second then
    state.id_count = state.id_count + 1
  else
    state.id_second, state.id_count = begin, 1
  end
  local suffix = state.id_count > 1 and ('-' .. state.id_count) or ''
  stretch = {
    id = string.format('nvim-%d-%d%s', vim.fn.getpid(), begin, suffix),
    begin = begin,
    characters = 0,
    commands = 0,
    active = 0,
    labels = found,
    -- Something to checkpoint: the beginning itself, so that a session killed early is kept.
    changed = true,
  }
end

function M.begin()
  local now = os.time()
  state = {
    last_input = now,
    -- The stretches begun in one second, told apart by a counter in their names.
    id_second = -1,
    id_count = 0,
    -- Ends that failed, { id, values }, sent again with the next checkpoint and at exit.
    unsent = {},
    -- A ':' command ran and its changes are not yet taken into b:qelstat_tick.
    after_cmdline = false,
    -- The cursor motion that entering a buffer makes is no input.
    entering = false,
    timer = nil,
  }
  begin_stretch(now, nil)
  vim.b.qelstat_tick = vim.b.changedtick
end

-- The stretch up to this end as named values for qelstat-record, which makes the line.
local function values(of, finish)
  local named = of.labels or labels.current()
  local list = {
    '--begin', tostring(of.begin), '--end', tostring(finish),
    '--characters', tostring(of.characters), '--commands', tostring(of.commands),
    '--active', tostring(of.active), '--editor', 'Neovim',
  }
  if named.project ~= '' then
    vim.list_extend(list, { '--project', named.project })
  end
  if named.language ~= '' then
    vim.list_extend(list, { '--language', named.language })
  end
  return list
end

-- The named values of the stretch going on now.
function M.values()
  return values(stretch, os.time())
end

local function end_failed(id, list)
  return function()
    table.insert(state.unsent, { id, list })
  end
end

-- Ends the stretch at this moment (its line goes to the log now, in the background) and
-- begins the next.
local function next_stretch(now, found)
  local id, list = stretch.id, values(stretch, now)
  program.finish_stretch(id, list, end_failed(id, list))
  begin_stretch(now, found)
end

-- Any input: the gap since the previous input is active when it is at most the idle limit.
-- Returns false in a buffer of an excluded folder, where nothing counts; the time before such
-- an input is not active either.
local function input()
  local now = os.time()
  state.entering = false
  local found = labels.current()
  if found.excluded then
    state.last_input = now
    return false
  end
  local gap = now - state.last_input
  if gap > 0 and gap <= program.setting('qelstat_idle_seconds', 120) then
    stretch.active = stretch.active + gap
  end
  state.last_input = now
  stretch.changed = true
  if not stretch.labels then
    stretch.labels = found
  elseif found.key ~= stretch.labels.key then
    next_stretch(now, found)
  end
  return true
end

function M.input()
  input()
end

-- A cursor motion; the one that entering a buffer makes is not counted.
function M.moved()
  if state.entering then
    state.entering = false
    return
  end
  input()
end

function M.typed()
  if input() then
    stretch.characters = stretch.characters + 1
  end
end

-- Counts a change of the current buffer since b:qelstat_tick as one command, unless a ':'
-- command made it or the buffer is excluded, and takes the buffer's tick as seen.
local function take_changes(counts)
  local tick = vim.b.changedtick
  local seen = vim.b.qelstat_tick
  if counts and not state.after_cmdline and seen ~= nil and tick ~= seen then
    stretch.commands = stretch.commands + 1
  end
  vim.b.qelstat_tick = tick
  state.after_cmdline = false
end

function M.text_changed()
  take_changes(input())
end

function M.insert_enter()
  take_changes(input())
end

function M.insert_leave()
  input()
  vim.b.qelstat_tick = vim.b.changedtick
end

-- A buffer entered starts from its present text: changes made elsewhere are no command here.
-- Its labels are found again: its folder may have become a work tree meanwhile.
function M.buffer_enter()
  vim.b.qelstat_tick = vim.b.changedtick
  state.entering = true
  labels.find(vim.api.nvim_get_current_buf())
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
  input()
  if vim.v.event.cmdtype == ':' then
    settle_cmdline()
  end
end

-- A ':' command line left with Enter is a command; one abandoned (Esc, CTRL-C) or blank is not.
function M.cmdline_leave()
  local counts = input()
  local event = vim.v.event
  if not counts or event.cmdtype ~= ':' or event.abort
      or not vim.fn.getcmdline():find('[^%s:]') then
    return
  end
  stretch.commands = stretch.commands + 1
  state.after_cmdline = true
  -- The command runs after this event; once Neovim waits for the next command, whatever it
  -- changed is taken as seen (when it changed nothing, no TextChanged comes to do it).
  vim.schedule(settle_cmdline)
end

-- The ends that failed are sent again; the stretch is kept when something changed since its
-- last checkpoint. A failed checkpoint leaves the change to be kept by the next.
local function checkpoint()
  local unsent = state.unsent
  state.unsent = {}
  for _, ended in ipairs(unsent) do
    program.finish_stretch(ended[1], ended[2], end_failed(ended[1], ended[2]))
  end
  if not stretch.changed then
    return
  end
  stretch.changed = false
  local kept = stretch
  program.checkpoint(kept.id, values(kept, os.time()), function()
    kept.changed = true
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

-- At exit the last stretch's line, and any whose end failed, go to the log.
function M.finish()
  if state.timer then
    vim.fn.timer_stop(state.timer)
    state.timer = nil
  end
  local ends = state.unsent
  state.unsent = {}
  table.insert(ends, { stretch.id, values(stretch, os.time()) })
  program.finish(ends)
end

function M.show()
  program.show(M.values())
end

return M
