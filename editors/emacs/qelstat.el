;;; qelstat.el --- Record editing sessions for the QEL statistics window -*- lexical-binding: t; -*-

;; Copyright (C) 1999-2026 QEL team

;; Author: QEL team <qelstat@qeltexteditor.org>
;; Maintainer: QEL team <qelstat@qeltexteditor.org>
;; URL: https://qeltexteditor.org
;; Version: 2.0
;; Package-Requires: ((emacs "27.1"))
;; Keywords: tools

;; This file is not part of GNU Emacs.

;; This file is part of qelstat.  It may be copied and distributed on
;; the terms the QEL team gives for qelstat, as its copyright file
;; says (/usr/share/doc/qelstat/copyright where it is installed).

;;; Commentary:

;; Enable with (require 'qelstat) and (qelstat-mode 1) in the init file.
;; While `qelstat-mode' is on, Emacs records its editing session: from
;; enabling to the end of Emacs (or disabling), the characters typed,
;; the commands executed and the active seconds, in stretches of one
;; project and one language each.  `qelstat-record' writes each stretch
;; to the statistics log as one line, labelled with its project,
;; language, editor (Emacs) and machine: a checkpoint while it is open,
;; so that a killed Emacs loses little, and the whole line at its end.
;; M-x qelstat opens the statistics window with the stretch counted.
;;
;; The rule, per command the command loop runs (`pre-command-hook'):
;; - input from a keyboard macro being executed counts nothing;
;; - any other command is an input: the pause since the previous input
;;   (or since the session began), in whole seconds of the clock, is
;;   active time when it is at most `qelstat-idle-seconds';
;; - a command run in the minibuffer (typing a file name, completion,
;;   RET that ends the prompt) counts no character and no command: the
;;   command that asked (M-x, C-x C-s) is the one counted;
;; - `self-insert-command', or the command remapping it in the buffer,
;;   is one character typed once it has inserted, whatever its prefix
;;   argument (C-u 3 x is one key typed);
;; - the prefix argument keys (C-u, M-3, C--) and undefined keys count
;;   nothing; every other command counts one command.
;;
;; The labels of a buffer:
;; - project: the name of the folder at the root of the version-control
;;   work tree holding the buffer's file (the nearest folder above it
;;   with an entry .git, .hg, .svn, .jj, .bzr or _darcs); none for a
;;   buffer without a file or a file outside any work tree;
;; - language: the major mode's name in the language table
;;   (`qelstat-languages-by-mode'), else that of the mode it derives
;;   from, else the mode's own name; in `fundamental-mode' the file's
;;   name decides (`qelstat-languages-by-filename', then the extension
;;   in `qelstat-languages-by-extension'), else Text.
;; They are found when the input comes from another buffer than the
;; previous input, or when the buffer's file name or major mode has
;; changed; a key in the same buffer only compares them.
;;
;; When an input comes in a buffer of another project or language than
;; the stretch's, the stretch ends at that moment (its line goes to the
;; log at once, by a process Emacs does not wait for) and the next one
;; begins with that input.  Moving between buffers without input does
;; not end it.  A command in the minibuffer belongs to the buffer that
;; the minibuffer was entered from.  Input in a buffer whose file lies
;; in one of `qelstat-exclude-folders' counts nothing and ends no
;; stretch.
;;
;; A key costs a clock reading and a counter: no file, no process.

;;; Code:

(require 'cl-lib)
(require 'subr-x)
(require 'qelstat-languages)

(defgroup qelstat nil
  "Record editing sessions in the QEL statistics log."
  :group 'tools
  :prefix "qelstat-")

(defcustom qelstat-idle-seconds 120
  "Longest pause between two inputs that still counts as active time.
In seconds; longer pauses count nothing."
  :type 'natnum)

(defcustom qelstat-checkpoint-seconds 60
  "Seconds between two checkpoints of the open stretch.
A checkpoint is written only when something changed since the last
one.  A new value takes effect when `qelstat-mode' is next enabled."
  :type 'natnum)

(defcustom qelstat-record-program "qelstat-record"
  "The program that writes sessions to the log.
A name without a folder is found on the variable `exec-path'."
  :type 'string)

(defcustom qelstat-program "qelstat"
  "The statistics window that \\[qelstat] starts.
A name without a folder is found on the variable `exec-path'."
  :type 'string)

(defcustom qelstat-log-file nil
  "The log to write, or nil for the log the statistics programs read.
A relative name is taken from the home folder."
  :type '(choice (const :tag "The statistics programs' log" nil) file))

(defcustom qelstat-exclude-folders nil
  "Folders whose files are not recorded.
Input in a buffer whose file lies in one of these folders, or in a
folder below it, counts no character, command or active time, and
ends no stretch.  A relative name is taken from the home folder.  A
buffer's folder is compared when it is next found (see `qelstat-mode')."
  :type '(repeat directory))

(defconst qelstat--wait-seconds 2
  "Longest wait for a running `qelstat-record' when the session ends.
It never blocks longer than one append's lock; this only bounds a
stuck one.")

(defconst qelstat--argument-commands
  '(universal-argument universal-argument-more digit-argument
                       negative-argument)
  "Commands that only prepare the prefix argument of the next one.")

(defconst qelstat--work-tree-entries '(".git" ".hg" ".svn" ".jj" ".bzr" "_darcs")
  "Entries that make a folder the root of a version-control work tree.")

;;; A buffer's labels

(defvar-local qelstat--labels nil
  "This buffer's labels: (PROJECT . LANGUAGE), or `excluded'.
PROJECT is \"\" when there is none.")

(defvar-local qelstat--labels-found-for nil
  "The file name and major mode that `qelstat--labels' were found for.")

(defun qelstat--project (file)
  "The name of the work tree's root folder above FILE, or \"\"."
  (let ((folder (file-name-directory file))
        (project nil))
    (while (and folder (not project))
      (if (cl-some (lambda (entry) (file-attributes (expand-file-name entry folder)))
                   qelstat--work-tree-entries)
          (setq project (file-name-nondirectory (directory-file-name folder)))
        (let ((parent (file-name-directory (directory-file-name folder))))
          (setq folder (and parent (not (equal parent folder)) parent)))))
    (or project "")))

(defun qelstat--excluded-p (file)
  "Non-nil when FILE lies in one of `qelstat-exclude-folders'."
  (cl-some (lambda (folder)
             (and (stringp folder)
                  (not (string-empty-p folder))
                  (let ((folder (expand-file-name folder "~/")))
                    ;; Remote names are compared as written: no truename
                    ;; over the network.
                    (if (or (file-remote-p file) (file-remote-p folder))
                        (string-prefix-p (file-name-as-directory folder) file)
                      (file-in-directory-p file folder)))))
           qelstat-exclude-folders))

(defun qelstat--language-of-name (name)
  "The language of a file named NAME: by its whole name, then its extension.
The extension is what follows the last dot, in lower case; a leading
dot (.bashrc) starts none.  Text when neither is known."
  (let ((base (file-name-nondirectory name)))
    (or (cdr (assoc base qelstat-languages-by-filename))
        (save-match-data
          (and (string-match "\\`.+\\.\\([^.]*\\)\\'" base)
               (cdr (assoc (downcase (match-string 1 base))
                           qelstat-languages-by-extension))))
        "Text")))

(defun qelstat--language (mode name)
  "The language of a buffer in major MODE, named NAME.
MODE's name in the table, else that of the nearest mode it derives
from, else MODE's own name; in `fundamental-mode' NAME decides."
  (if (eq mode 'fundamental-mode)
      (qelstat--language-of-name name)
    (let ((parent mode)
          (found nil))
      (while (and parent (not found))
        (setq found (alist-get parent qelstat-languages-by-mode)
              parent (get parent 'derived-mode-parent)))
      (or found (symbol-name mode)))))

(defun qelstat--find-labels ()
  "The current buffer's labels, found now."
  (let ((file (and buffer-file-name (expand-file-name buffer-file-name))))
    (if (and file (qelstat--excluded-p file))
        'excluded
      (cons (if (and file (not (file-remote-p file))) (qelstat--project file) "")
            (qelstat--language major-mode (or file (buffer-name)))))))

(defun qelstat--buffer-labels (entered)
  "The current buffer's labels.
Found again when ENTERED is non-nil or the buffer's file name or
major mode changed since they were found."
  (unless (and (not entered)
               qelstat--labels
               (eq (car qelstat--labels-found-for) buffer-file-name)
               (eq (cdr qelstat--labels-found-for) major-mode))
    (setq qelstat--labels (qelstat--find-labels)
          qelstat--labels-found-for (cons buffer-file-name major-mode)))
  qelstat--labels)

;;; The open session

(cl-defstruct (qelstat--stretch (:constructor qelstat--make-stretch)
                                (:copier nil))
  "A stretch of the session: one project and language."
  (id nil :documentation "The stretch's name for `qelstat-record'.")
  (begin 0 :documentation "Its begin, in Unix seconds.")
  (characters 0 :documentation "Characters typed in it.")
  (commands 0 :documentation "Commands executed in it.")
  (active 0 :documentation "Its active seconds.")
  (labels nil :documentation "Its labels, or nil until its first input.")
  (changed t :documentation "Non-nil when it changed since its checkpoint."))

(defvar qelstat--stretch nil
  "The open stretch, or nil when no session is open.")
(defvar qelstat--last-input 0 "When the previous input came, in Unix seconds.")
(defvar qelstat--input-buffer nil "The buffer of the previous input.")
(defvar qelstat--id-second nil "The second in which the last stretch began.")
(defvar qelstat--id-count 0 "How many stretches began in `qelstat--id-second'.")
(defvar qelstat--kind nil
  "What the running command counts as.
nil (nothing), `command', `insert' (a self-insertion not yet
counted) or `inserted'.")
(defvar qelstat--timer nil "The checkpoint timer of the open session.")
(defvar qelstat--failing nil
  "Non-nil after a failure was reported, until `qelstat-record' works again.")
(defvar qelstat--unsent nil
  "Ended stretches whose end failed, as (ID . VALUES), retried later.")
(defvar qelstat--showing nil
  "The runs of `qelstat-record line' for \\[qelstat] not yet done.")

(defun qelstat--now ()
  "The clock in whole seconds: the one reading of time of every recorder."
  (floor (float-time)))

(defun qelstat--begin-stretch (begin labels)
  "Make a stretch beginning at BEGIN with LABELS the open one."
  (if (eql begin qelstat--id-second)
      (setq qelstat--id-count (1+ qelstat--id-count))
    (setq qelstat--id-second begin
          qelstat--id-count 1))
  (setq qelstat--stretch
        (qelstat--make-stretch
         :id (format "emacs-%d-%d%s" (emacs-pid) begin
                     (if (> qelstat--id-count 1) (format "-%d" qelstat--id-count) ""))
         :begin begin
         :labels labels)))

(defun qelstat--values (stretch end)
  "STRETCH up to END as the named values that `qelstat-record' takes."
  (let ((labels (or (qelstat--stretch-labels stretch)
                    ;; No input yet: the labels of the buffer shown.
                    (with-current-buffer (window-buffer (selected-window))
                      (qelstat--buffer-labels nil)))))
    (append (list "--begin" (number-to-string (qelstat--stretch-begin stretch))
                  "--end" (number-to-string end)
                  "--characters" (number-to-string (qelstat--stretch-characters stretch))
                  "--commands" (number-to-string (qelstat--stretch-commands stretch))
                  "--active" (number-to-string (qelstat--stretch-active stretch))
                  "--editor" "Emacs")
            (and (consp labels) (not (string-empty-p (car labels)))
                 (list "--project" (car labels)))
            (and (consp labels) (list "--language" (cdr labels))))))

(defun qelstat--input (now labels)
  "Take an input at NOW in a buffer with LABELS.
The pause since the previous input is the open stretch's active time
when it is at most `qelstat-idle-seconds'; when LABELS differ from
the stretch's, the stretch ends here and the next begins."
  (let ((stretch qelstat--stretch)
        (pause (- now qelstat--last-input)))
    (when (and (> pause 0) (<= pause qelstat-idle-seconds))
      (cl-incf (qelstat--stretch-active stretch) pause))
    (setq qelstat--last-input now)
    (setf (qelstat--stretch-changed stretch) t)
    (cond ((null (qelstat--stretch-labels stretch))
           (setf (qelstat--stretch-labels stretch) labels))
          ((not (equal labels (qelstat--stretch-labels stretch)))
           (let ((id (qelstat--stretch-id stretch))
                 (values (qelstat--values stretch now)))
             (qelstat--enqueue 'end id (cons "end" (cons id values))
                               (lambda (success)
                                 (unless success
                                   (push (cons id values) qelstat--unsent)))))
           (qelstat--begin-stretch now labels)))))

(defun qelstat--before-command ()
  "Count the command about to run and the pause before it."
  ;; An error in a hook function would make Emacs drop it from the hook.
  (condition-case nil
      (progn
        (setq qelstat--kind nil)
        (unless executing-kbd-macro
          (let* ((now (qelstat--now))
                 (minibuffer (minibufferp))
                 (window (and minibuffer (minibuffer-selected-window)))
                 (buffer (if window (window-buffer window) (current-buffer)))
                 (labels (if (and minibuffer (not window))
                             ;; Entered from no window: the stretch's own.
                             (qelstat--stretch-labels qelstat--stretch)
                           (with-current-buffer buffer
                             (qelstat--buffer-labels
                              (not (eq buffer qelstat--input-buffer)))))))
            (setq qelstat--input-buffer buffer)
            (if (eq labels 'excluded)
                ;; Nothing counts, nor the pause before it.
                (setq qelstat--last-input now)
              (qelstat--input now labels)
              (cond (minibuffer)
                    ((eq this-command 'self-insert-command)
                     (setq qelstat--kind 'insert))
                    ((or (null this-command)
                         (memq this-command qelstat--argument-commands)))
                    (t
                     (cl-incf (qelstat--stretch-commands qelstat--stretch))
                     (setq qelstat--kind 'command)))))))
    (error nil)))

(defun qelstat--after-self-insert ()
  "Count the running command's first self-insertion as a character typed."
  (condition-case nil
      (let ((stretch qelstat--stretch))
        (cond ((eq qelstat--kind 'insert)
               (cl-incf (qelstat--stretch-characters stretch))
               (setq qelstat--kind 'inserted))
              ;; A major mode's own self-insertion (the remapping of
              ;; `self-insert-command') was counted as a command; RET's
              ;; `newline' also self-inserts but stays a command.
              ((and (eq qelstat--kind 'command)
                    (eq this-command (command-remapping 'self-insert-command)))
               (cl-incf (qelstat--stretch-characters stretch))
               (cl-decf (qelstat--stretch-commands stretch))
               (setq qelstat--kind 'inserted))))
    (error nil)))

;;; Running qelstat-record

(defun qelstat--program (name)
  "NAME as a program to run: a file name is expanded."
  (if (file-name-absolute-p name) (expand-file-name name) name))

(defun qelstat--record-command (args)
  "The command line of `qelstat-record' with ARGS.
A missing program signals `file-missing', for one clear message
instead of a failed child's."
  (let ((program (qelstat--program qelstat-record-program)))
    (unless (executable-find program)
      (signal 'file-missing (list "not found")))
    (append (list program)
            (and qelstat-log-file
                 (list "--log" (expand-file-name qelstat-log-file "~/")))
            args)))

(defun qelstat--report (reason)
  "Say once why recording failed (REASON), until it works again."
  (unless qelstat--failing
    (setq qelstat--failing t)
    (message "qelstat: %s; the session is kept and retried" reason)))

(defun qelstat--settle (status output)
  "Take the outcome of a `qelstat-record' run; non-nil on success.
STATUS is its exit code (or a description), OUTPUT what it printed."
  (if (eq status 0)
      (progn (setq qelstat--failing nil) t)
    (let ((said (string-trim output)))
      (qelstat--report
       (if (string-empty-p said)
           (format "%s failed (%s)" qelstat-record-program status)
         (car (split-string said "\n")))))
    nil))

(defun qelstat--report-start-failure (err)
  "Report ERR, the failure to start `qelstat-record'."
  (qelstat--report (format "cannot run %s: %s" qelstat-record-program
                           (error-message-string err))))

(defun qelstat--collect-output (process text)
  "Keep TEXT, output of PROCESS, for the message if it fails."
  (process-put process 'qelstat-output
               (concat (process-get process 'qelstat-output) text)))

(defun qelstat--outcome (process)
  "The exit code of the ended PROCESS, or a description of its end."
  (if (eq (process-status process) 'exit)
      (process-exit-status process)
    (format "%s %s" (process-status process) (process-exit-status process))))

(defun qelstat--start (command done)
  "Start COMMAND, a program and its arguments, without waiting for it.
Call DONE with its outcome (see `qelstat--outcome') and its output
once it has ended.  Return the process; signal an error when it
cannot start."
  ;; The current buffer's folder may be gone or remote.
  (let ((default-directory "/"))
    (make-process
     :name (file-name-nondirectory (car command))
     :command command
     :connection-type 'pipe
     :noquery t
     :filter #'qelstat--collect-output
     :sentinel (lambda (process _event)
                 (unless (process-live-p process)
                   (funcall done (qelstat--outcome process)
                            (or (process-get process 'qelstat-output) "")))))))

(defun qelstat--start-record (args done)
  "Start `qelstat-record' with ARGS; call DONE with its success.
Return the process, or nil when it could not start (DONE has then
been called with nil).  Nothing waits for it."
  (condition-case err
      (qelstat--start (qelstat--record-command args)
                      (lambda (outcome output)
                        (funcall done (qelstat--settle outcome output))))
    (error (qelstat--report-start-failure err)
           (funcall done nil)
           nil)))

(defun qelstat--record-now (args)
  "Run `qelstat-record' with ARGS and wait for it; non-nil on success.
Waited for as `call-process' waits, for the child itself: at exit
Emacs may no longer take note of its children's ends (on SIGHUP
or SIGTERM), and `qelstat-record' never blocks longer than the lock
of one append."
  (condition-case err
      (let ((default-directory "/")
            (command (qelstat--record-command args)))
        (with-temp-buffer
          (qelstat--settle (apply #'call-process (car command) nil t nil
                                  (cdr command))
                           (buffer-string))))
    (error (qelstat--report-start-failure err)
           nil)))

;; One run at a time, in the order asked: a checkpoint never lands after
;; its stretch's end, nor an older checkpoint after a newer one.

(defvar qelstat--queue nil
  "Runs of `qelstat-record' waiting for their turn, oldest first.
Each is (KIND ID ARGS DONE): KIND `checkpoint' or `end', ID the
stretch's, DONE called with the run's success.")
(defvar qelstat--running nil "The run going on, as (PROCESS . KIND), or nil.")

(defun qelstat--next ()
  "Start the next run waiting, unless one is going on."
  (unless (and qelstat--running (process-live-p (car qelstat--running)))
    (setq qelstat--running nil)
    (when-let ((run (pop qelstat--queue)))
      (let ((process (qelstat--start-record
                      (nth 2 run)
                      (lambda (success)
                        (funcall (nth 3 run) success)
                        ;; Not from within `qelstat--next' itself, when
                        ;; the program could not start at all.
                        (run-at-time 0 nil #'qelstat--next)))))
        (when process
          (setq qelstat--running (cons process (car run))))))))

(defun qelstat--enqueue (kind id args done)
  "Have `qelstat-record' run with ARGS for stretch ID in its turn.
KIND is `checkpoint' or `end'; DONE is called with the run's success.
A checkpoint of ID still waiting is dropped: this run replaces it."
  (setq qelstat--queue
        (append (cl-remove-if (lambda (run)
                                (and (eq (car run) 'checkpoint)
                                     (equal (nth 1 run) id)))
                              qelstat--queue)
                (list (list kind id args done))))
  (qelstat--next))

(defun qelstat--finish (ends)
  "Write the ends ENDS, each (ID . VALUES), and those waiting; wait for them.
A run going on is waited for first, at most `qelstat--wait-seconds';
a checkpoint still running then is stopped (it writes atomically, so
it either has written or never will).  Checkpoints waiting are
dropped: the ends replace them.  Ends that fail are kept in
`qelstat--unsent'."
  (let ((deadline (+ (float-time) qelstat--wait-seconds))
        (process (car qelstat--running)))
    (while (and (process-live-p process) (< (float-time) deadline))
      (accept-process-output process 0.05))
    (when (and (process-live-p process) (eq (cdr qelstat--running) 'checkpoint))
      (delete-process process)))
  (let ((waiting (cl-remove-if-not (lambda (run) (eq (car run) 'end)) qelstat--queue)))
    (setq qelstat--queue nil)
    (dolist (session (append (mapcar (lambda (run) (cons (nth 1 run) (cdr (nth 2 run))))
                                     waiting)
                             ends))
      (unless (qelstat--record-now (cons "end" (cons (car session) (cdr session))))
        (push session qelstat--unsent)))))

(defun qelstat--checkpoint ()
  "Keep the open stretch as a checkpoint, when it changed."
  (let ((stretch qelstat--stretch))
    (when (and stretch (qelstat--stretch-changed stretch))
      (setf (qelstat--stretch-changed stretch) nil)
      (qelstat--enqueue 'checkpoint (qelstat--stretch-id stretch)
                        (append (list "--owner" (number-to-string (emacs-pid))
                                      "checkpoint" (qelstat--stretch-id stretch))
                                (qelstat--values stretch (qelstat--now)))
                        (lambda (success)
                          (unless success
                            (setf (qelstat--stretch-changed stretch) t)))))))

(defun qelstat--send-unsent ()
  "Try again to end the stretches whose end failed, without waiting."
  (let ((sessions qelstat--unsent))
    (setq qelstat--unsent nil)
    (dolist (session sessions)
      (qelstat--enqueue 'end (car session) (cons "end" (cons (car session) (cdr session)))
                        (lambda (success)
                          (unless success
                            (push session qelstat--unsent)))))))

(defun qelstat--tick ()
  "The checkpoint timer's work."
  (condition-case err
      (progn (qelstat--send-unsent)
             (qelstat--checkpoint))
    (error (qelstat--report (error-message-string err)))))

;;; Beginning and ending

(defun qelstat--begin-session ()
  "Open a session now, unless one is open."
  (unless qelstat--stretch
    (let ((now (qelstat--now))
          (interval (max 1 qelstat-checkpoint-seconds)))
      (qelstat--begin-stretch now nil)
      (setq qelstat--last-input now
            qelstat--input-buffer nil
            qelstat--kind nil
            qelstat--timer (run-at-time interval interval #'qelstat--tick))
      (add-hook 'pre-command-hook #'qelstat--before-command)
      (add-hook 'post-self-insert-hook #'qelstat--after-self-insert)
      (add-hook 'kill-emacs-hook #'qelstat--on-kill-emacs))))

(defun qelstat--end-session ()
  "End the open session, if any, and write its lines through `qelstat-record'."
  (when qelstat--stretch
    (let ((stretch qelstat--stretch))
      (setq qelstat--stretch nil)
      (cancel-timer qelstat--timer)
      (remove-hook 'pre-command-hook #'qelstat--before-command)
      (remove-hook 'post-self-insert-hook #'qelstat--after-self-insert)
      (qelstat--finish (list (cons (qelstat--stretch-id stretch)
                                   (qelstat--values stretch (qelstat--now))))))))

(defun qelstat--on-kill-emacs ()
  "End the session as Emacs ends, and the stretches still unsent.
A window asked for just before gets its line first (waited for at
most `qelstat--wait-seconds')."
  (condition-case nil
      (let ((deadline (+ (float-time) qelstat--wait-seconds)))
        (while (and qelstat--showing (< (float-time) deadline))
          (accept-process-output nil 0.05))
        (qelstat--end-session)
        (qelstat--finish (prog1 qelstat--unsent (setq qelstat--unsent nil))))
    (error nil)))

;;;###autoload
(define-minor-mode qelstat-mode
  "Record this Emacs's editing session for the QEL statistics window.
Enabling it begins a session; disabling it or leaving Emacs ends
it and writes its last stretch to the log through
`qelstat-record-program'.  A stretch is one project and language:
an input in a buffer of another ends the stretch, which goes to the
log then.  While a stretch is open, a checkpoint every
`qelstat-checkpoint-seconds' keeps it, so that a stretch whose Emacs
is killed is recovered.  Files in `qelstat-exclude-folders' are not
recorded."
  :global t
  :group 'qelstat
  (if qelstat-mode
      (qelstat--begin-session)
    (qelstat--end-session)))

(defun qelstat--display-p ()
  "Non-nil when a window can be opened: the environment names a display."
  (let ((x11 (getenv "DISPLAY"))
        (wayland (getenv "WAYLAND_DISPLAY")))
    (or (and x11 (not (string-empty-p x11)))
        (and wayland (not (string-empty-p wayland))))))

(defun qelstat--open-window (args)
  "Start `qelstat-program' with ARGS, as a process of its own."
  (condition-case err
      (let ((default-directory "/"))
        ;; Output discarded and not waited for: a process of its own,
        ;; which Emacs does not end when it ends.
        (apply #'call-process (qelstat--program qelstat-program) nil 0 nil args))
    (error (message "qelstat: cannot start %s: %s" qelstat-program
                    (error-message-string err)))))

;;;###autoload
(defun qelstat ()
  "Open the statistics window with the open stretch counted in it.
The window program `qelstat-program' gets the stretch's line, as
`qelstat-record' makes it, as its argument; it runs on after Emacs
ends."
  (interactive)
  (cond
   ((not (qelstat--display-p))
    (message "qelstat: no display for the window %s"
             "(neither DISPLAY nor WAYLAND_DISPLAY is set)"))
   ((null qelstat--stretch)
    (qelstat--open-window nil))
   (t
    (condition-case err
        (push (qelstat--start
               (qelstat--record-command
                (cons "line" (qelstat--values qelstat--stretch (qelstat--now))))
               (lambda (outcome output)
                 (setq qelstat--showing
                       (cl-remove-if-not #'process-live-p qelstat--showing))
                 (let ((line (car (split-string output "\n" t))))
                   (if (and (eq outcome 0) line)
                       (qelstat--open-window (list line))
                     (message "qelstat: %s" (or line (format "%s failed (%s)"
                                                             qelstat-record-program
                                                             outcome)))))))
              qelstat--showing)
      (error (message "qelstat: cannot run %s: %s" qelstat-record-program
                      (error-message-string err)))))))

(defun qelstat-unload-function ()
  "End the session, as `unload-feature' is about to unload this file."
  (qelstat-mode -1)
  (remove-hook 'kill-emacs-hook #'qelstat--on-kill-emacs)
  nil)

(provide 'qelstat)

;;; qelstat.el ends here
