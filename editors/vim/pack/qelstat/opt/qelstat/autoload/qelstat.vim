" qelstat: this Vim's session: its counters, its active time, its checkpoints and its end.

" Characters are InsertCharPre events. Commands are the ':' command lines entered and each
" Normal-mode command that changes the text, seen through b:changedtick: when Vim is back in
" Normal mode (TextChanged) or when the command starts Insert mode (InsertEnter: o, cw, S).
" What changes in Insert mode is typing, and what a ':' command changes is that command, so
" both are taken into b:qelstat_tick without counting.

function! qelstat#enable() abort
  let s:begin = localtime()
  let s:last_input = s:begin
  let s:characters = 0
  let s:commands = 0
  let s:active = 0
  " A ':' command ran and its changes are not yet taken into b:qelstat_tick.
  let s:after_cmdline = 0
  let s:settle_armed = 0
  " Something to checkpoint: the beginning itself, so that a session killed early is kept.
  let s:changed = 1
  let s:timer = -1
  let s:id = 'vim-' . getpid() . '-' . s:begin
  let b:qelstat_tick = b:changedtick
endfunction

" The session as qelstat-record and qelstat take it: begin,end,characters,commands,active.
function! qelstat#line() abort
  " A clock set back must not give an end before the begin.
  let end = max([localtime(), s:begin])
  let active = min([s:active, end - s:begin])
  return printf('%d,%d,%d,%d,%d', s:begin, end, s:characters, s:commands, active)
endfunction

" Any input: the gap since the previous input is active when it is at most the idle limit.
function! qelstat#input() abort
  let now = localtime()
  let gap = now - s:last_input
  if gap > 0 && gap <= qelstat#program#setting('qelstat_idle_seconds', 120)
    let s:active += gap
  endif
  let s:last_input = now
  let s:changed = 1
endfunction

function! qelstat#typed() abort
  let s:characters += 1
  call qelstat#input()
endfunction

" Counts a change of the current buffer since b:qelstat_tick as one command, unless a ':'
" command made it, and takes the buffer's tick as seen.
function! s:take_changes() abort
  if !s:after_cmdline && b:changedtick != get(b:, 'qelstat_tick', b:changedtick)
    let s:commands += 1
  endif
  let b:qelstat_tick = b:changedtick
  let s:after_cmdline = 0
endfunction

function! qelstat#text_changed() abort
  call qelstat#input()
  call s:take_changes()
endfunction

function! qelstat#insert_enter() abort
  call qelstat#input()
  call s:take_changes()
endfunction

function! qelstat#insert_leave() abort
  call qelstat#input()
  let b:qelstat_tick = b:changedtick
endfunction

" A buffer entered starts from its present text: changes made elsewhere are no command here.
function! qelstat#buffer_enter() abort
  let b:qelstat_tick = b:changedtick
endfunction

" A ':' command line left with Enter is a command; one abandoned (Esc, CTRL-C) or blank is
" not. Debian's Vim 9.0 gives no v:event here, but getcmdtype() is empty once abandoned.
function! qelstat#cmdline_leave() abort
  call qelstat#input()
  if expand('<afile>') !=# ':' || getcmdtype() !=# ':' || get(v:event, 'abort', 0)
        \ || getcmdline() !~# '[^[:space:]:]'
    return
  endif
  let s:commands += 1
  let s:after_cmdline = 1
  " The command runs after this event; once Vim waits for the next command, whatever it
  " changed is taken as seen (when it changed nothing, no TextChanged comes to do it).
  if s:settle_armed
    return
  endif
  let s:settle_armed = 1
  if exists('##SafeState')
    autocmd qelstat SafeState * ++once call s:safe_state()
  else
    call timer_start(0, {-> s:safe_state()})
  endif
endfunction

" A new ':' command line means the previous command has ended, even when keys typed ahead
" kept Vim from a safe state: what it changed is taken as seen now. (A prompt of input() or a
" search may come while a command still runs.)
function! qelstat#cmdline_enter() abort
  call qelstat#input()
  if expand('<afile>') ==# ':'
    call s:settle_cmdline()
  endif
endfunction

function! s:safe_state() abort
  let s:settle_armed = 0
  call s:settle_cmdline()
endfunction

function! s:settle_cmdline() abort
  if s:after_cmdline
    let b:qelstat_tick = b:changedtick
    let s:after_cmdline = 0
  endif
endfunction

function! qelstat#start_checkpoints() abort
  if s:timer != -1
    return
  endif
  let seconds = qelstat#program#setting('qelstat_checkpoint_seconds', 60)
  let s:timer = timer_start(seconds * 1000, {-> s:checkpoint()}, {'repeat': -1})
endfunction

" Only when something changed since the last checkpoint that was written; a failed one
" leaves the change to be written by the next.
function! s:checkpoint() abort
  if !s:changed || qelstat#program#busy()
    return
  endif
  let s:changed = 0
  call qelstat#program#checkpoint(s:id, qelstat#line(), {-> s:checkpoint_failed()})
endfunction

function! s:checkpoint_failed() abort
  let s:changed = 1
endfunction

" At exit the session's line goes to the log through `qelstat-record end`.
function! qelstat#finish() abort
  if s:timer != -1
    call timer_stop(s:timer)
    let s:timer = -1
  endif
  call qelstat#program#end(s:id, qelstat#line())
endfunction

function! qelstat#show() abort
  call qelstat#program#show(qelstat#line())
endfunction
