" qelstat: records this Vim's editing session in the statistics log; `:packadd qelstat` enables it.

" Neovim loads its own recorder (plugin/qelstat.lua of the Neovim package); one records, not two.
if exists('g:loaded_qelstat') || has('nvim')
  finish
endif
let g:loaded_qelstat = 1

if !has('job') || !has('timers')
  echomsg 'qelstat: this Vim has no +job or +timers, so nothing is recorded'
  finish
endif

call qelstat#enable()

" Each handler reads the clock and bumps a counter: nothing here writes or starts a process.
augroup qelstat
  autocmd!
  autocmd InsertCharPre * call qelstat#typed()
  autocmd InsertEnter * call qelstat#insert_enter()
  autocmd InsertLeave * call qelstat#insert_leave()
  autocmd TextChanged * call qelstat#text_changed()
  autocmd TextChangedI,CursorMoved,CursorMovedI * call qelstat#input()
  autocmd CmdlineEnter * call qelstat#cmdline_enter()
  autocmd CmdlineLeave * call qelstat#cmdline_leave()
  if exists('##CmdlineChanged')
    autocmd CmdlineChanged * call qelstat#input()
  endif
  autocmd BufEnter * call qelstat#buffer_enter()
  autocmd VimLeavePre * call qelstat#finish()
  if v:vim_did_enter
    call qelstat#start_checkpoints()
  else
    " Settings made later in the vimrc still apply to the checkpoint interval.
    autocmd VimEnter * call qelstat#start_checkpoints()
  endif
augroup END

command! -bar QelStat call qelstat#show()
