" qelstat: the settings, and the programs the recorder runs (qelstat-record, qelstat), each a
" job started from a list, never through a shell, and the one message when they fail.

if exists('g:autoloaded_qelstat_program')
  finish
endif
let g:autoloaded_qelstat_program = 1

let s:save_cpo = &cpoptions
set cpoptions&vim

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

" Starts qelstat-record for a run {'arguments', 'on_failure'}. Once it has ended and its
" standard error is read (exit_cb and close_cb, in either order), run.done is set, a failure
" reported and on_failure called, then on_done. Returns 0 when it could not start: the failure
" is then reported, on_failure called and run.done set, but on_done is not called.
function! s:start(run, detach, on_done) abort
  let command = s:record_command() + a:run.arguments
  let a:run.done = 0
  if !executable(command[0])
    return s:not_started(a:run, command[0] . ' not found')
  endif
  let state = {'pending': 2, 'status': -1, 'errors': []}
  let options = {
        \ 'in_io': 'null', 'out_io': 'null',
        \ 'err_cb': {channel, message -> add(state.errors, message)},
        \ 'exit_cb': {job, status -> s:part_ended(a:run, command[0], state, status, a:on_done)},
        \ 'close_cb': {channel -> s:part_ended(a:run, command[0], state, v:null, a:on_done)},
        \ }
  if a:detach
    " At exit: the job must outlive Vim rather than be stopped with it.
    let options.stoponexit = ''
  endif
  let a:run.job = job_start(command, options)
  if job_status(a:run.job) ==# 'fail'
    return s:not_started(a:run, command[0] . ' could not be started')
  endif
  return 1
endfunction

function! s:not_started(run, reason) abort
  call s:failed(a:reason)
  let a:run.done = 1
  call a:run.on_failure()
  return 0
endfunction

function! s:part_ended(run, program, state, status, on_done) abort
  if a:status isnot v:null
    let a:state.status = a:status
  endif
  let a:state.pending -= 1
  if a:state.pending > 0
    return
  endif
  let a:run.done = 1
  if a:state.status == 0
    let s:failing = 0
  else
    call s:failed(empty(a:state.errors)
          \ ? a:program . ' ended with status ' . a:state.status : a:state.errors[0])
    call a:run.on_failure()
  endif
  call a:on_done()
endfunction

" qelstat-record's runs, one at a time in the order asked, so that a checkpoint never lands
" after the end of its stretch, nor an older checkpoint after a newer one.
let s:queue = []
let s:running = {}
let s:leaving = 0

function! s:next() abort
  let s:running = {}
  while !s:leaving && empty(s:running) && !empty(s:queue)
    let run = remove(s:queue, 0)
    if s:start(run, 0, function('s:next'))
      let s:running = run
    endif
  endwhile
endfunction

" A run waiting for its turn that this one makes pointless: an older checkpoint of the
" same stretch, which a newer checkpoint or the stretch's end replaces.
function! s:enqueue(run) abort
  call filter(s:queue, {_, waiting -> !(waiting.kind ==# 'checkpoint' && waiting.id ==# a:run.id)})
  call add(s:queue, a:run)
  if empty(s:running)
    call s:next()
  endif
endfunction

" Keeps the stretch's values as its checkpoint, owned by this Vim.
function! qelstat#program#checkpoint(id, values, on_failure) abort
  call s:enqueue({'kind': 'checkpoint', 'id': a:id, 'on_failure': a:on_failure,
        \ 'arguments': ['--owner', string(getpid()), 'checkpoint', a:id] + a:values})
endfunction

" Appends the stretch's line and removes its checkpoint; not waited for.
function! qelstat#program#end(id, values, on_failure) abort
  call s:enqueue({'kind': 'end', 'id': a:id, 'on_failure': a:on_failure,
        \ 'arguments': ['end', a:id] + a:values})
endfunction

" Waits until every run is done, at most this many milliseconds. job_status() takes note of
" a job's end; :sleep lets the callbacks run.
function! s:wait(runs, milliseconds) abort
  let start = reltime()
  while reltimefloat(reltime(start)) * 1000 < a:milliseconds
    let waiting = filter(copy(a:runs), {_, run -> !run.done})
    if empty(waiting)
      return
    endif
    for run in waiting
      if has_key(run, 'job')
        call job_status(run.job)
      endif
    endfor
    sleep 10m
  endwhile
endfunction

" At exit: the ends of these stretches, [id, values] each. A run still going is waited for
" first, at most 2 seconds (a checkpoint must not land after its stretch's end; a window just
" asked for must get its line), then the ends waiting for their turn and these are started at
" once (each of another stretch) and waited for, at most 2 seconds, so the log holds them when
" Vim is gone; slower ones finish on their own after Vim. A checkpoint still waiting is
" dropped: the end replaces it. What cannot run is recovered by a later qelstat-record from
" the last checkpoint.
function! qelstat#program#finish(ends) abort
  let s:leaving = 1
  call s:wait(empty(s:running) ? s:showing : s:showing + [s:running], 2000)
  let runs = filter(s:queue, {_, run -> run.kind ==# 'end'})
  let s:queue = []
  for [id, values] in a:ends
    call add(runs, {'kind': 'end', 'id': id, 'on_failure': {-> 0},
          \ 'arguments': ['end', id] + values})
  endfor
  let started = []
  for run in runs
    if s:start(run, 1, {-> 0})
      call add(started, run)
    endif
  endfor
  call s:wait(started, 2000)
endfunction

" The runs of `qelstat-record line` for a window, until the window is started.
let s:showing = []

" Opens the statistics window with the line `qelstat-record line` makes of these values; the
" window outlives Vim. Neither program is waited for (but at exit, see above).
function! qelstat#program#show(values) abort
  if empty($DISPLAY) && empty($WAYLAND_DISPLAY)
    echomsg 'qelstat: no display ($DISPLAY and $WAYLAND_DISPLAY are empty), so the window cannot open'
    return
  endif
  let window = s:program('qelstat_program', 'qelstat')
  if !executable(window)
    echomsg 'qelstat: ' . window . ' not found'
    return
  endif
  let command = s:record_command() + ['line'] + a:values
  if !executable(command[0])
    echomsg 'qelstat: ' . command[0] . ' not found'
    return
  endif
  let state = {'pending': 2, 'status': -1, 'lines': [], 'errors': [], 'done': 0}
  call add(s:showing, state)
  let state.job = job_start(command, {'in_io': 'null',
        \ 'out_cb': {channel, message -> add(state.lines, message)},
        \ 'err_cb': {channel, message -> add(state.errors, message)},
        \ 'exit_cb': {job, status -> s:line_made(window, state, status)},
        \ 'close_cb': {channel -> s:line_made(window, state, v:null)}})
  if job_status(state.job) ==# 'fail'
    let state.done = 1
    echomsg 'qelstat: ' . command[0] . ' could not be started'
  endif
endfunction

function! s:line_made(window, state, status) abort
  if a:status isnot v:null
    let a:state.status = a:status
  endif
  let a:state.pending -= 1
  if a:state.pending > 0
    return
  endif
  let a:state.done = 1
  call filter(s:showing, {_, showing -> !showing.done})
  if a:state.status != 0 || empty(a:state.lines)
    echomsg 'qelstat: ' . (empty(a:state.errors)
          \ ? 'qelstat-record ended with status ' . a:state.status : a:state.errors[0])
    return
  endif
  " No pipes: the window must not die writing to an editor that has gone.
  let job = job_start([a:window, a:state.lines[0]], {'stoponexit': '', 'in_io': 'null',
        \ 'out_io': 'null', 'err_io': 'null',
        \ 'exit_cb': {job, status -> s:window_ended(a:window, status)}})
  if job_status(job) ==# 'fail'
    echomsg 'qelstat: ' . a:window . ' could not be started'
  endif
endfunction

function! s:window_ended(program, status) abort
  if a:status != 0
    echomsg 'qelstat: ' . a:program . ' ended with status ' . a:status
  endif
endfunction

let &cpoptions = s:save_cpo
unlet s:save_cpo
