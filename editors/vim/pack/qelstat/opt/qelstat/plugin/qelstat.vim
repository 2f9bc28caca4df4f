" qelstat: records this Vim's editing session in the statistics log; `:packadd qelstat` enables it.

" Neovim loads its own recorder (plugin/qelstat.lua of the Neovim package); one records, not two.
if exists('g:loaded_qelstat') || has('nvim')
  finish
endif
let g:loaded_qelstat = 1

let s:save_cpo = &cpoptions
set cpoptions&vim

if !has('job') || !has('timers')
  echomsg 'qelstat: this Vim has no +job or +timers, so nothing is recorded'
else
  call qelstat#enable()

  " Each handler reads the clock and bumps a counter: nothing here writes or starts a process.
  " A buffer's labels are found when it is entered, renamed, written or given a filetype.
  augroup qelstat
    autocmd!
    autocmd InsertCharPre * call qelstat#typed()
    autocmd InsertEnter * call qelstat#insert_enter()
    autocmd InsertLeave * call qelstat#insert_leave()
    autocmd TextChanged * call qelstat#text_changed()
    autocmd TextChangedI * call qelstat#input()
    autocmd CursorMoved,CursorMovedI * call qelstat#moved()
    autocmd CmdlineEnter * call qelstat#cmdline_enter()
    autocmd CmdlineLeave * call qelstat#cmdline_leave()
    if exists('##CmdlineChanged')
      autocmd CmdlineChanged * call qelstat#input()
    endif
    autocmd BufEnter * call qelstat#buffer_enter()
    autocmd FileType,BufFilePost,BufWritePost * call qelstat#buffer_changed(str2nr(expand('<abuf>')))
    autocmd VimLeavePre * call qelstat#finish()
    if v:vim_did_enter
      call qelstat#start_checkpoints()
    else
      " Settings made later in the vimrc still apply to the checkpoint interval.
      autocmd VimEnter * call qelstat#start_checkpoints()
    endif
  augroup END

  command! -bar QelStat call qelstat#show()
endif

let &cpoptions = s:save_cpo
unlet s:save_cpo
