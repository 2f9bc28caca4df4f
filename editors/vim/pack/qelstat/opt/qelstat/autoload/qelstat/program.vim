" qelstat: the settings, and the programs the recorder runs (qelstat-record, qelstat), each a
" job started from a list, never through a shell, and the one message when they fail.

" A setting of g: that must be a positive whole number, else its default.
function! qelstat#program#setting(name, default) abort
  let value = get(g:, a:name, a:default)
  return type(value) == v:t_number && value > 0 ? value : a:default
endfunction

function! s:program(name, default) abort
  let value = get(g:, a:name, a:default)
  return type(value) == v:t_string && value !=# '' ? value : a:default
endfunction

" The command of qelstat-record: the program, then --log when one is set.
function! s:record_command() abort
  let command = [s:program('qelstat_record_program', 'qelstat-record')]
  let log = get(g:, 'qelstat_log', '')
  if type(log) == v:t_string && log !=# ''
    let command += ['--log', log]
  endif
  return command
endfunction

" One message while the recorder fails, the next once it has worked again.
let s:failing = 0

function! s:failed(reason) abort
  if s:failing
    return
  endif
  let s:failing = 1
  echohl WarningMsg
  echomsg 'qelstat: ' . a:reason . ' (session kept, retried)'
  echohl None
endfunction

" Starts qelstat-record with these arguments; calls on_failure when it could not start or
" ended with a status other than 0. Returns the job, or v:null.
function! s:record(arguments, on_failure, detach) abort
  let command = s:record_command() + a:arguments
  if !executable(command[0])
    call s:failed(command[0] . ' not found')
    call a:on_failure()
    return v:null
  endif
  let errors = []
  let options = {
        \ 'in_io': 'null', 'out_io': 'null',
        \ 'err_cb': {channel, message -> add(errors, message)},
        \ 'exit_cb': {job, status -> s:record_ended(command[0], status, errors, a:on_failure)},
        \ }
  if a:detach
    " At exit: the job must outlive Vim rather than be stopped with it.
    let options.stoponexit = ''
  endif
  let job = job_start(command, options)
  if job_status(job) ==# 'fail'
    call s:failed(command[0] . ' could not be started')
    call a:on_failure()
    return v:null
  endif
  return job
endfunction

function! s:record_ended(program, status, errors, on_failure) abort
  if a:status == 0
    let s:failing = 0
    return
  endif
  let reason = empty(a:errors) ? a:program . ' ended with status ' . a:status : a:errors[0]
  call s:failed(reason)
  call a:on_failure()
endfunction

let s:checkpoint_job = v:null

" A checkpoint still running: the next waits, so checkpoints never overtake each other.
function! qelstat#program#busy() abort
  return s:checkpoint_job isnot v:null && job_status(s:checkpoint_job) ==# 'run'
endfunction

function! qelstat#program#checkpoint(id, line, on_failure) abort
  let s:checkpoint_job = s:record(['--owner', string(getpid()), 'checkpoint', a:id, a:line],
        \ a:on_failure, 0)
endfunction

" Waits for the job to end, at most this many milliseconds.
function! s:wait(job, milliseconds) abort
  let start = reltime()
  while a:job isnot v:null && job_status(a:job) ==# 'run'
        \ && reltimefloat(reltime(start)) * 1000 < a:milliseconds
    sleep 10m
  endwhile
endfunction

" The session's end. A checkpoint still being written must not land after it; the end itself
" is waited for briefly, so the log holds the line when Vim is gone, and outlives Vim when
" slower. If it cannot run, the last checkpoint is recovered by a later qelstat-record.
function! qelstat#program#end(id, line) abort
  call s:wait(s:checkpoint_job, 1000)
  call s:wait(s:record(['end', a:id, a:line], {-> 0}, 1), 2000)
endfunction

" Opens the statistics window with this session's line; the window outlives Vim.
function! qelstat#program#show(line) abort
  if empty($DISPLAY) && empty($WAYLAND_DISPLAY)
    echomsg 'qelstat: no display ($DISPLAY and $WAYLAND_DISPLAY are empty), so the window cannot open'
    return
  endif
  let program = s:program('qelstat_program', 'qelstat')
  if !executable(program)
    echomsg 'qelstat: ' . program . ' not found'
    return
  endif
  " No pipes: the window must not die writing to an editor that has gone.
  let job = job_start([program, a:line], {'stoponexit': '', 'in_io': 'null', 'out_io': 'null',
        \ 'err_io': 'null', 'exit_cb': {job, status -> s:window_ended(program, status)}})
  if job_status(job) ==# 'fail'
    echomsg 'qelstat: ' . program . ' could not be started'
  endif
endfunction

function! s:window_ended(program, status) abort
  if a:status != 0
    echomsg 'qelstat: ' . a:program . ' ended with status ' . a:status
  endif
endfunction
