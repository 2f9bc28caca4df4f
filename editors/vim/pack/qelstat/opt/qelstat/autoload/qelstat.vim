" qelstat: this Vim's session, recorded as stretches of one project and language each: their
" counters, their active time, their checkpoints and their ends.

if exists('g:autoloaded_qelstat')
  finish
endif
let g:autoloaded_qelstat = 1

let s:save_cpo = &cpoptions
set cpoptions&vim

" Characters are InsertCharPre events. Commands are the ':' command lines entered and each
" Normal-mode command that changes the text, seen through b:changedtick: when Vim is back in
" Normal mode (TextChanged) or when the command starts Insert mode (InsertEnter: o, cw, S).
" What changes in Insert mode is typing, and what a ':' command changes is that command, so
" both are taken into b:qelstat_tick without counting.
"
" A stretch ends when an input comes in a buffer of another project or language: its line is
" handed to qelstat-record then, and the next stretch begins with that input. The first
" stretch takes the labels of the buffer of its first input (a file named on the command line
" is loaded after the vimrc); without any input, those of the buffer at its end.

function! qelstat#enable() abort
  let s:last_input = localtime()
  " The stretches begun in one second, told apart by a counter in their names.
  let s:id_second = -1
  let s:id_count = 0
  call s:begin_stretch(s:last_input, v:null)
  " Ends that failed, [id, values], sent again with the next checkpoint and at exit.
  let s:unsent = []
  " A ':' command ran and its changes are not yet taken into b:qelstat_tick.
  let s:after_cmdline = 0
  let s:settle_armed = 0
  " The cursor motion that entering a buffer makes is no input.
  let s:entering = 0
  let s:timer = -1
  let b:qelstat_tick = b:changedtick
endfunction

function! s:begin_stretch(begin, labels) abort
  if a:begin == s:id_second
    let s:id_count += 1
  else
    let s:id_second = a:begin
    let s:id_count = 1
  endif
  let s:stretch = {
        \ 'id': 'vim-' . getpid() . '-' . a:begin . (s:id_count > 1 ? '-' . s:id_count : ''),
        \ 'begin': a:begin, 'characters': 0, 'commands': 0, 'active': 0, 'labels': a:labels,
        \ 'changed': 1,
        \ }
endfunction

" The stretch up to this end as named values for qelstat-record, which makes the line.
function! s:values(stretch, end) abort
  let labels = a:stretch.labels
  if labels is v:null
    let labels = qelstat#labels#current()
  endif
  let values = ['--begin', string(a:stretch.begin), '--end', string(a:end),
        \ '--characters', string(a:stretch.characters),
        \ '--commands', string(a:stretch.commands), '--active', string(a:stretch.active),
        \ '--editor', 'Vim']
  if labels.project !=# ''
    let values += ['--project', labels.project]
  endif
  if labels.language !=# ''
    let values += ['--language', labels.language]
  endif
  return values
endfunction

" The named values of the stretch going on now.
function! qelstat#values() abort
  return s:values(s:stretch, localtime())
endfunction

" Any input: the gap since the previous input is active when it is at most the idle limit.
" Returns 0 in a buffer of an excluded folder, where nothing counts; the time before such an
" input is not active either.
function! s:input() abort
  let now = localtime()
  let s:entering = 0
  let labels = exists('b:qelstat_labels') ? b:qelstat_labels : qelstat#labels#find(bufnr('%'))
  if labels.excluded
    let s:last_input = now
    return 0
  endif
  let gap = now - s:last_input
  if gap > 0 && gap <= qelstat#program#setting('qelstat_idle_seconds', 120)
    let s:stretch.active += gap
  endif
  let s:last_input = now
  let s:stretch.changed = 1
  if s:stretch.labels is v:null
    let s:stretch.labels = labels
  elseif labels.key !=# s:stretch.labels.key
    call s:next_stretch(now, labels)
  endif
  return 1
endfunction

" Ends the stretch at this moment (its line goes to the log now, in the background) and
" begins the next.
function! s:next_stretch(now, labels) abort
  let id = s:stretch.id
  let values = s:values(s:stretch, a:now)
  call qelstat#program#end(id, values, function('s:end_failed', [id, values]))
  call s:begin_stretch(a:now, a:labels)
endfunction

function! s:end_failed(id, values) abort
  call add(s:unsent, [a:id, a:values])
endfunction

function! qelstat#input() abort
  call s:input()
endfunction

" A cursor motion; the one that entering a buffer makes is not counted.
function! qelstat#moved() abort
  if s:entering
    let s:entering = 0
    return
  endif
  call s:input()
endfunction

function! qelstat#typed() abort
  if s:input()
    let s:stretch.characters += 1
  endif
endfunction

" Counts a change of the current buffer since b:qelstat_tick as one command, unless a ':'
" command made it or the buffer is excluded, and takes the buffer's tick as seen.
function! s:take_changes(counts) abort
  if a:counts && !s:after_cmdline && b:changedtick != get(b:, 'qelstat_tick', b:changedtick)
    let s:stretch.commands += 1
  endif
  let b:qelstat_tick = b:changedtick
  let s:after_cmdline = 0
endfunction

function! qelstat#text_changed() abort
  call s:take_changes(s:input())
endfunction

function! qelstat#insert_enter() abort
  call s:take_changes(s:input())
endfunction

function! qelstat#insert_leave() abort
  call s:input()
  let b:qelstat_tick = b:changedtick
endfunction

" A buffer entered starts from its present text: changes made elsewhere are no command here.
" Its labels are found again: its folder may have become a work tree meanwhile.
function! qelstat#buffer_enter() abort
  let b:qelstat_tick = b:changedtick
  let s:entering = 1
  call qelstat#labels#find(bufnr('%'))
endfunction

" The buffer's name or filetype changed: its labels with it.
function! qelstat#buffer_changed(buffer) abort
  call qelstat#labels#find(a:buffer)
endfunction

" A ':' command line left with Enter is a command; one abandoned (Esc, CTRL-C) or blank is
" not. Debian's Vim 9.0 gives no v:event here, but getcmdtype() is empty once abandoned.
function! qelstat#cmdline_leave() abort
  let counts = s:input()
  if !counts || expand('<afile>') !=# ':' || getcmdtype() !=# ':' || get(v:event, 'abort', 0)
        \ || getcmdline() !~# '[^[:space:]:]'
    return
  endif
  let s:stretch.commands += 1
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
  call s:input()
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

" The ends that failed are sent again; the stretch is kept when something changed since its
" last checkpoint. A failed checkpoint leaves the change to be kept by the next.
function! s:checkpoint() abort
  let unsent = s:unsent
  let s:unsent = []
  for [id, values] in unsent
    call qelstat#program#end(id, values, function('s:end_failed', [id, values]))
  endfor
  if !s:stretch.changed
    return
  endif
  let s:stretch.changed = 0
  let stretch = s:stretch
  call qelstat#program#checkpoint(stretch.id, s:values(stretch, localtime()),
        \ {-> s:checkpoint_failed(stretch)})
endfunction

function! s:checkpoint_failed(stretch) abort
  let a:stretch.changed = 1
endfunction

" At exit the last stretch's line, and any whose end failed, go to the log.
function! qelstat#finish() abort
  if s:timer != -1
    call timer_stop(s:timer)
    let s:timer = -1
  endif
  let ends = s:unsent + [[s:stretch.id, s:values(s:stretch, localtime())]]
  let s:unsent = []
  call qelstat#program#finish(ends)
endfunction

function! qelstat#show() abort
  call qelstat#program#show(qelstat#values())
endfunction

let &cpoptions = s:save_cpo
unlet s:save_cpo
