-- qelstat: records this Neovim's editing session in the statistics log; `:packadd qelstat` enables it.

-- Only Neovim reads this file; the Vim package's plugin/qelstat.vim steps aside in Neovim.
if vim.g.loaded_qelstat then
  return
end
vim.g.loaded_qelstat = true

require('qelstat').enable()
