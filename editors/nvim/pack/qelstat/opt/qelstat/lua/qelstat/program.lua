-- qelstat: the settings, and the programs the recorder runs (qelstat-record, qelstat), each
-- started from a list of arguments, never through a shell, and the one message when they fail.
local uv = vim.loop

local M = {}

-- A setting of g: that must be a positive whole number, else its default.
function M.setting(name, default)
  local value = vim.g[name]
  if type(value) == 'number' and value > 0 and value == math.floor(value) then
    return value
  end
  return default
end

local function program_setting(name, default)
  local value = vim.g[name]
  if type(value) == 'string' and value ~= '' then
    return value
  end
  return default
end

-- The command of qelstat-record: the program, then --log when one is set.
local function record_command(arguments)
  local command = { program_setting('qelstat_record_program', 'qelstat-record') }
  local log = vim.g.qelstat_log
  if type(log) == 'string' and log ~= '' then
    vim.list_extend(command, { '--log', log })
  end
  return vim.list_extend(command, arguments)
end

-- One line, cut in the middle as Vim cuts it: a longer one would wait for Enter.
local function warn(text)
  local message = 'qelstat: ' .. text
  local room = vim.v.echospace
  if #message > room and room > 10 then
    local half = math.floor((room - 3) / 2)
    message = message:sub(1, half) .. '...' .. message:sub(#message - (room - 3 - half) + 1)
  end
  vim.api.nvim_echo({ { message, 'WarningMsg' } }, true, {})
end

-- One message while the recorder fails, the next once it has worked again.
local failing = false

local function failed(reason)
  if failing then
    return
  end
  failing = true
  warn(reason .. ' (session kept, retried)')
end

-- Starts the command; on_exit(status, first line on standard error) runs in the editor's
-- loop once the program has ended and its output is read. Returns the process handle, or nil
-- and the reason it could not start.
local function spawn(command, detached, on_exit)
  if vim.fn.executable(command[1]) ~= 1 then
    return nil, 'not found'
  end
  local errors = uv.new_pipe(false)
  local text, status, pending = '', nil, 2
  local function done()
    pending = pending - 1
    if pending == 0 then
      vim.schedule(function()
        on_exit(status, text:match('[^\n]+'))
      end)
    end
  end
  local handle
  handle = uv.spawn(command[1], {
    args = vim.list_slice(command, 2),
    stdio = { nil, nil, errors },
    detached = detached,
  }, function(code)
    status = code
    handle:close()
    done()
  end)
  if not handle then
    errors:close()
    return nil, 'could not be started'
  end
  errors:read_start(function(_, data)
    if data then
      text = text .. data
    else
      errors:close()
      done()
    end
  end)
  return handle
end

-- Runs qelstat-record with these arguments; on_failure runs when it could not start or ended
-- with a status other than 0. Returns the process handle, or nil.
local function record(arguments, on_failure, detached)
  local command = record_command(arguments)
  local handle, reason = spawn(command, detached, function(status, message)
    if status == 0 then
      failing = false
      return
    end
    failed(message or (command[1] .. ' ended with status ' .. status))
    on_failure()
  end)
  if not handle then
    failed(command[1] .. ' ' .. reason)
    on_failure()
  end
  return handle
end

local checkpoint_process = nil

-- A checkpoint still running: the next waits, so checkpoints never overtake each other.
function M.busy()
  return checkpoint_process ~= nil and not checkpoint_process:is_closing()
end

function M.checkpoint(id, line, on_failure)
  checkpoint_process = record({ '--owner', tostring(vim.fn.getpid()), 'checkpoint', id, line },
    on_failure, false)
end

-- Waits for the process to end, at most this many milliseconds.
local function wait(process, milliseconds)
  if process then
    vim.wait(milliseconds, function()
      return process:is_closing()
    end, 10)
  end
end

-- The session's end. A checkpoint still being written must not land after it; the end itself
-- is waited for briefly, so the log holds the line when Neovim is gone, and outlives Neovim
-- (detached) when slower. If it cannot run, the last checkpoint is recovered by a later run.
function M.finish(id, line)
  wait(checkpoint_process, 1000)
  wait(record({ 'end', id, line }, function() end, true), 2000)
end

-- Opens the statistics window with this session's line; the window outlives Neovim.
function M.show(line)
  if (vim.env.DISPLAY or '') == '' and (vim.env.WAYLAND_DISPLAY or '') == '' then
    warn('no display ($DISPLAY and $WAYLAND_DISPLAY are empty), so the window cannot open')
    return
  end
  local command = program_setting('qelstat_program', 'qelstat')
  if vim.fn.executable(command) ~= 1 then
    warn(command .. ' not found')
    return
  end
  -- No pipes: the window must not die writing to an editor that has gone.
  local handle
  handle = uv.spawn(command, { args = { line }, detached = true }, function(status)
    handle:close()
    if status ~= 0 then
      vim.schedule(function()
        warn(command .. ' ended with status ' .. status)
      end)
    end
  end)
  if not handle then
    warn(command .. ' could not be started')
  else
    handle:unref()
  end
end

return M
