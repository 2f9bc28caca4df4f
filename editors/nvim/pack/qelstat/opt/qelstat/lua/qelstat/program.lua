-- qelstat: the settings, and the programs the recorder runs (qelstat-record, qelstat), each
-- started from a list of arguments, never through a shell, and the one message when they fail.
local uv = vim.uv or vim.loop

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

-- Reads a pipe to its end into parts; done() once it has ended.
local function read_all(pipe, parts, done)
  pipe:read_start(function(_, data)
    if data then
      table.insert(parts, data)
    else
      pipe:close()
      done()
    end
  end)
end

-- Starts the command; on_exit(status, standard output, standard error) runs in the editor's
-- loop once the program has ended and its output is read. Returns the process handle, or nil
-- and the reason it could not start.
local function spawn(command, options, on_exit)
  if vim.fn.executable(command[1]) ~= 1 then
    return nil, 'not found'
  end
  local output = options.output and uv.new_pipe(false) or nil
  local errors = uv.new_pipe(false)
  local out, err, status, pending = {}, {}, nil, output and 3 or 2
  local function done()
    pending = pending - 1
    if pending == 0 then
      vim.schedule(function()
        on_exit(status, table.concat(out), table.concat(err))
      end)
    end
  end
  local handle
  handle = uv.spawn(command[1], {
    args = vim.list_slice(command, 2),
    stdio = { nil, output, errors },
    detached = options.detached,
  }, function(code)
    status = code
    handle:close()
    done()
  end)
  if not handle then
    errors:close()
    if output then
      output:close()
    end
    return nil, 'could not be started'
  end
  if output then
    read_all(output, out, done)
  end
  read_all(errors, err, done)
  return handle
end

-- Starts qelstat-record for a run { arguments, on_failure }; once it has ended, on_failure
-- runs when it failed, then on_done. Returns false when it could not start: the failure is
-- then reported and on_failure has run, but not on_done.
local function start(run, detached, on_done)
  local command = record_command(run.arguments)
  local handle, reason = spawn(command, { detached = detached }, function(status, _, errors)
    if status == 0 then
      failing = false
    else
      failed(errors:match('[^\n]+') or (command[1] .. ' ended with status ' .. status))
      run.on_failure()
    end
    on_done()
  end)
  if not handle then
    failed(command[1] .. ' ' .. reason)
    run.on_failure()
    return false
  end
  run.handle = handle
  return true
end

-- qelstat-record's runs, one at a time in the order asked, so that a checkpoint never lands
-- after the end of its stretch, nor an older checkpoint after a newer one.
local queue = {}
local running = nil
local leaving = false

local function next_run()
  running = nil
  while not leaving and not running and #queue > 0 do
    local run = table.remove(queue, 1)
    if start(run, false, next_run) then
      running = run
    end
  end
end

-- A checkpoint waiting for its turn is dropped when a newer one or its stretch's end comes.
local function enqueue(run)
  for i = #queue, 1, -1 do
    if queue[i].kind == 'checkpoint' and queue[i].id == run.id then
      table.remove(queue, i)
    end
  end
  table.insert(queue, run)
  if not running then
    next_run()
  end
end

-- Keeps the stretch's values as its checkpoint, owned by this Neovim.
function M.checkpoint(id, values, on_failure)
  enqueue({
    kind = 'checkpoint',
    id = id,
    on_failure = on_failure,
    arguments = vim.list_extend({ '--owner', tostring(vim.fn.getpid()), 'checkpoint', id }, values),
  })
end

-- Appends the stretch's line and removes its checkpoint; not waited for.
function M.finish_stretch(id, values, on_failure)
  enqueue({
    kind = 'end',
    id = id,
    on_failure = on_failure,
    arguments = vim.list_extend({ 'end', id }, values),
  })
end

-- Waits until the runs' processes have ended, at most this many milliseconds.
local function wait(runs, milliseconds)
  vim.wait(milliseconds, function()
    for _, run in ipairs(runs) do
      if run.handle and not run.handle:is_closing() then
        return false
      end
    end
    return true
  end, 10)
end

-- The runs of `qelstat-record line` for a window, until the window is started.
local showing = {}

-- At exit: the ends of these stretches, { id, values } each. A run still going is waited for
-- first, at most 2 seconds (a checkpoint must not land after its stretch's end; a window just
-- asked for must get its line), then the ends waiting for their turn and these are started at
-- once (each of another stretch) and waited for, at most 2 seconds, so the log holds them when
-- Neovim is gone; slower ones finish on their own after Neovim (detached). A checkpoint still
-- waiting is dropped: the end replaces it. What cannot run is recovered by a later
-- qelstat-record from the last checkpoint.
function M.finish(ends)
  leaving = true
  vim.wait(2000, function()
    return next(showing) == nil and not (running and not running.handle:is_closing())
  end, 10)
  local runs = {}
  for _, run in ipairs(queue) do
    if run.kind == 'end' then
      table.insert(runs, run)
    end
  end
  queue = {}
  for _, stretch in ipairs(ends) do
    table.insert(runs, {
      kind = 'end',
      id = stretch[1],
      on_failure = function() end,
      arguments = vim.list_extend({ 'end', stretch[1] }, stretch[2]),
    })
  end
  local started = {}
  for _, run in ipairs(runs) do
    if start(run, true, function() end) then
      table.insert(started, run)
    end
  end
  wait(started, 2000)
end

-- Opens the statistics window with the line `qelstat-record line` makes of these values; the
-- window outlives Neovim. Neither program is waited for (but at exit, see above).
function M.show(values)
  if (vim.env.DISPLAY or '') == '' and (vim.env.WAYLAND_DISPLAY or '') == '' then
    warn('no display ($DISPLAY and $WAYLAND_DISPLAY are empty), so the window cannot open')
    return
  end
  local window = program_setting('qelstat_program', 'qelstat')
  if vim.fn.executable(window) ~= 1 then
    warn(window .. ' not found')
    return
  end
  local command = record_command(vim.list_extend({ 'line' }, values))
  local token = {}
  local handle, reason = spawn(command, { output = true }, function(status, output, errors)
    showing[token] = nil
    local line = output:match('[^\n]+')
    if status ~= 0 or not line then
      warn(errors:match('[^\n]+') or (command[1] .. ' ended with status ' .. status))
      return
    end
    -- No pipes: the window must not die writing to an editor that has gone.
    local window_handle
    window_handle = uv.spawn(window, { args = { line }, detached = true }, function(code)
      window_handle:close()
      if code ~= 0 then
        vim.schedule(function()
          warn(window .. ' ended with status ' .. code)
        end)
      end
    end)
    if not window_handle then
      warn(window .. ' could not be started')
    else
      window_handle:unref()
    end
  end)
  if handle then
    showing[token] = true
  else
    warn(command[1] .. ' ' .. reason)
  end
end

return M
