" qelstat: a buffer's labels: its project, its language, and whether its file lies in an
" excluded folder. Found when the buffer is entered, renamed, written or given a filetype, and
" kept in b:qelstat_labels, so that a key only compares them.

if exists('g:autoloaded_qelstat_labels')
  finish
endif
let g:autoloaded_qelstat_labels = 1

let s:save_cpo = &cpoptions
set cpoptions&vim

" The entries that make a folder the root of a version-control work tree.
let s:markers = ['.git', '.hg', '.svn', '.jj', '.bzr', '_darcs']

" The table generated from the core's language table, read once.
let s:table = v:null

function! s:table() abort
  if s:table is v:null
    try
      let s:table = qelstat#languages#table()
    catch
      " Without the generated part each filetype is kept as Vim names it.
      let s:table = {'filetype': {}, 'extension': {}, 'filename': {}}
      echomsg 'qelstat: the language table is missing (' . v:exception . ')'
    endtry
  endif
  return s:table
endfunction

" The buffer's file as an absolute path, or '' when it has none: no name, a buffer of no file
" ('buftype' nofile, terminal, quickfix, prompt) or a name that is a URL (scp://, fugitive://).
function! s:file(buffer) abort
  let name = bufname(a:buffer)
  if name ==# '' || name =~# '^\a[[:alnum:]+.-]*://'
        \ || index(['', 'acwrite', 'help'], getbufvar(a:buffer, '&buftype')) < 0
    return ''
  endif
  return fnamemodify(name, ':p')
endfunction

" The name of the work tree's root folder above the file, or ''.
function! s:project(file) abort
  let folder = fnamemodify(a:file, ':h')
  while 1
    for marker in s:markers
      if getftype(folder . '/' . marker) !=# ''
        return fnamemodify(folder, ':t')
      endif
    endfor
    let parent = fnamemodify(folder, ':h')
    if parent ==# folder
      return ''
    endif
    let folder = parent
  endwhile
endfunction

" Whether the file lies under a folder of g:qelstat_exclude (as named, or with links resolved).
function! s:excluded(file) abort
  let folders = get(g:, 'qelstat_exclude', [])
  if type(folders) != v:t_list
    return 0
  endif
  let paths = [a:file, resolve(a:file)]
  for folder in folders
    if type(folder) != v:t_string || folder ==# ''
      continue
    endif
    let folder = fnamemodify(folder, ':p')
    for prefix in [folder, resolve(folder)]
      let prefix = substitute(prefix, '/*$', '/', '')
      for path in paths
        if stridx(path, prefix) == 0 || path . '/' ==# prefix
          return 1
        endif
      endfor
    endfor
  endfor
  return 0
endfunction

" The language's name: the filetype as the table names it (or as Vim names it, when the table
" does not know it); without a filetype, the file's whole name, then its extension (after the
" last dot, in lower case; a leading dot, as in ".bashrc", starts none), else Text.
function! qelstat#labels#language(filetype, name) abort
  let table = s:table()
  if a:filetype !=# ''
    return get(table.filetype, a:filetype, a:filetype)
  endif
  let tail = fnamemodify(a:name, ':t')
  if has_key(table.filename, tail)
    return table.filename[tail]
  endif
  let dot = strridx(tail, '.')
  if dot > 0
    return get(table.extension, tolower(tail[dot + 1 :]), 'Text')
  endif
  return 'Text'
endfunction

" Finds and keeps the buffer's labels: {'project', 'language', 'excluded', 'key'}, where key
" tells two stretches apart. An excluded buffer keeps no names.
function! qelstat#labels#find(buffer) abort
  let file = s:file(a:buffer)
  if file !=# '' && s:excluded(file)
    let labels = {'project': '', 'language': '', 'excluded': 1}
  else
    let labels = {'project': file ==# '' ? '' : s:project(file),
          \ 'language': qelstat#labels#language(getbufvar(a:buffer, '&filetype'),
          \                                     bufname(a:buffer)),
          \ 'excluded': 0}
  endif
  let labels.key = labels.project . "\n" . labels.language
  call setbufvar(a:buffer, 'qelstat_labels', labels)
  return labels
endfunction

" The current buffer's labels, found now if they were not yet.
function! qelstat#labels#current() abort
  return exists('b:qelstat_labels') ? b:qelstat_labels : qelstat#labels#find(bufnr('%'))
endfunction

let &cpoptions = s:save_cpo
unlet s:save_cpo
