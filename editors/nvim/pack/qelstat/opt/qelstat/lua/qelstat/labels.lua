-- qelstat: a buffer's labels: its project, its language, and whether its file lies in an
-- excluded folder. Found when the buffer is entered, renamed, written or given a filetype, and
-- kept per buffer, so that a key only compares them.
local uv = vim.uv or vim.loop

local M = {}

-- The entries that make a folder the root of a version-control work tree.
local markers = { '.git', '.hg', '.svn', '.jj', '.bzr', '_darcs' }

-- The table generated from the core's language table, read once.
local table_ = nil

local function languages()
  if not table_ then
    local ok, loaded = pcall(require, 'qelstat.languages')
    if ok and type(loaded) == 'table' then
      table_ = loaded
    else
      -- Without the generated part each filetype is kept as Neovim names it.
      table_ = { filetype = {}, extension = {}, filename = {} }
      vim.api.nvim_echo({ { 'qelstat: the language table is missing', 'WarningMsg' } }, true, {})
    end
  end
  return table_
end

-- The buffer's file as an absolute path, or nil when it has none: no name, a buffer of no file
-- ('buftype' nofile, terminal, quickfix, prompt) or a name that is a URL (scp://, fugitive://).
local function file_of(buffer)
  local name = vim.api.nvim_buf_get_name(buffer)
  local buftype = vim.bo[buffer].buftype
  if name == '' or name:match('^%a[%w+.-]*://')
      or not (buftype == '' or buftype == 'acwrite' or buftype == 'help') then
    return nil
  end
  return vim.fn.fnamemodify(name, ':p')
end

-- The name of the work tree's root folder above the file, or ''.
local function project_of(file)
  local folder = vim.fn.fnamemodify(file, ':h')
  while true do
    for _, marker in ipairs(markers) do
      if uv.fs_lstat(folder .. '/' .. marker) then
        return vim.fn.fnamemodify(folder, ':t')
      end
    end
    local parent = vim.fn.fnamemodify(folder, ':h')
    if parent == folder then
      return ''
    end
    folder = parent
  end
end

-- Whether the file lies under a folder of g:qelstat_exclude (as named, or with links resolved).
local function excluded(file)
  local folders = vim.g.qelstat_exclude
  if type(folders) ~= 'table' then
    return false
  end
  local paths = { file, vim.fn.resolve(file) }
  for _, folder in ipairs(folders) do
    if type(folder) == 'string' and folder ~= '' then
      folder = vim.fn.fnamemodify(folder, ':p')
      for _, prefix in ipairs({ folder, vim.fn.resolve(folder) }) do
        prefix = prefix:gsub('/*$', '/')
        for _, path in ipairs(paths) do
          if path:sub(1, #prefix) == prefix or path .. '/' == prefix then
            return true
          end
        end
      end
    end
  end
  return false
end

-- The language's name: the filetype as the table names it (or as Neovim names it, when the
-- table does not know it); without a filetype, the file's whole name, then its extension
-- (after the last dot, in lower case; a leading dot, as in ".bashrc", starts none), else Text.
function M.language(filetype, name)
  local table = languages()
  if filetype ~= '' then
    return table.filetype[filetype] or filetype
  end
  local tail = vim.fn.fnamemodify(name, ':t')
  if table.filename[tail] then
    return table.filename[tail]
  end
  local extension = tail:match('^.+%.([^.]*)$')
  return extension and table.extension[extension:lower()] or 'Text'
end

-- The labels found, per buffer number: { project, language, excluded, key }, where key tells
-- two stretches apart. An excluded buffer keeps no names.
local buffers = {}

function M.find(buffer)
  local file = file_of(buffer)
  local labels
  if file and excluded(file) then
    labels = { project = '', language = '', excluded = true }
  else
    labels = {
      project = file and project_of(file) or '',
      language = M.language(vim.bo[buffer].filetype, vim.api.nvim_buf_get_name(buffer)),
      excluded = false,
    }
  end
  labels.key = labels.project .. '\n' .. labels.language
  buffers[buffer] = labels
  return labels
end

-- The current buffer's labels, found now if they were not yet.
function M.current()
  local buffer = vim.api.nvim_get_current_buf()
  return buffers[buffer] or M.find(buffer)
end

function M.forget(buffer)
  buffers[buffer] = nil
end

return M
