;;; qelstat.el --- Record editing sessions for the QEL statistics window -*- lexical-binding: t; -*-

;; Version: 2.0
;; Package-Requires: ((emacs "27.1"))
;; Keywords: tools

;;; Commentary:

;; Enable with (require 'qelstat) and (qelstat-mode 1) in the init file.
;; While `qelstat-mode' is on, Emacs counts one session: from enabling
;; to the end of Emacs (or disabling), the characters typed, the
;; commands executed and the active seconds.  `qelstat-record' writes
;; it to the statistics log: a checkpoint while it is open, so that a
;; killed Emacs loses little, and the whole line at the end.
;; M-x qelstat opens the statistics window with the session counted.
;;
;; The rule, per command the command loop runs (`pre-command-hook'):
;; - input from a keyboard macro being executed counts nothing;
;; - any other command is an input: the pause since the previous input
;;   (or since the session began) is active time when it is at most
;;   `qelstat-idle-seconds';
;; - a command run in the minibuffer (typing a file name, completion,
;;   RET that ends the prompt) counts no character and no command: the
;;   command that asked (M-x, C-x C-s) is the one counted;
;; - `self-insert-command', or the command remapping it in the buffer,
;;   is one character typed once it has inserted, whatever its prefix
;;   argument (C-u 3 x is one key typed);
;; - the prefix argument keys (C-u, M-3, C--) and undefined keys count
;;   nothing; every other command counts one command.
;; A key costs a clock reading and a counter: no file, no process.

;;; Code:

(require 'subr-x)

(defgroup qelstat nil
  "Record editing sessions in the QEL statistics log."
  :group 'tools
  :prefix "qelstat-")

(defcustom qelstat-idle-seconds 120
  "Longest pause between two inputs that still counts as active time.
In seconds; longer pauses count nothing."
  :type 'natnum)

(defcustom qelstat-checkpoint-seconds 60
  "Seconds between two checkpoints of the open session.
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

(defconst qelstat--wait-seconds 5
  "Longest wait for a running checkpoint when the session ends.
It never blocks longer than one append's lock; this only bounds a
stuck one.")

(defconst qelstat--argument-commands
  '(universal-argument universal-argument-more digit-argument
                       negative-argument)
  "Commands that only prepare the prefix argument of the next one.")

;;; The open session

(defvar qelstat--id nil
  "The open session's name for `qelstat-record', or nil when none is open.")
(defvar qelstat--begin 0 "The open session's begin, in Unix seconds.")
(defvar qelstat--characters 0 "Characters typed in the open session.")
(defvar qelstat--commands 0 "Commands executed in the open session.")
(defvar qelstat--active 0.0 "Active seconds of the open session.")
(defvar qelstat--last-input 0.0 "When the previous input came, as `float-time'.")
(defvar qelstat--changed nil "Non-nil when the session changed since its checkpoint.")
(defvar qelstat--kind nil
  "What the running command counts as.
nil (nothing), `command', `insert' (a self-insertion not yet
counted) or `inserted'.")
(defvar qelstat--timer nil "The checkpoint timer of the open session.")
(defvar qelstat--checkpoint-process nil "The checkpoint being written, if any.")
(defvar qelstat--failing nil
  "Non-nil after a failure was reported, until `qelstat-record' works again.")
(defvar qelstat--unsent nil
  "Ended sessions whose end failed, as (ID . LINE), retried later.")

(defun qelstat--line (now)
  "The open session's line `begin,end,characters,commands,active' at NOW."
  ;; A clock set back must not give a session that ends before it began.
  (let ((end (max qelstat--begin (floor now))))
    (format "%d,%d,%d,%d,%d" qelstat--begin end qelstat--characters
            qelstat--commands
            (min (floor qelstat--active) (- end qelstat--begin)))))

(defun qelstat--before-command ()
  "Count the command about to run and the pause before it."
  ;; An error in a hook function would make Emacs drop it from the hook.
  (condition-case nil
      (progn
        (setq qelstat--kind nil)
        (unless executing-kbd-macro
          (let* ((now (float-time))
                 (pause (- now qelstat--last-input)))
            (when (and (>= pause 0) (<= pause qelstat-idle-seconds))
              (setq qelstat--active (+ qelstat--active pause)))
            (setq qelstat--last-input now
                  qelstat--changed t)
            (cond ((minibufferp))
                  ((eq this-command 'self-insert-command)
                   (setq qelstat--kind 'insert))
                  ((or (null this-command)
                       (memq this-command qelstat--argument-commands)))
                  (t
                   (setq qelstat--commands (1+ qelstat--commands)
                         qelstat--kind 'command))))))
    (error nil)))

(defun qelstat--after-self-insert ()
  "Count the running command's first self-insertion as a character typed."
  (condition-case nil
      (cond ((eq qelstat--kind 'insert)
             (setq qelstat--characters (1+ qelstat--characters)
                   qelstat--kind 'inserted))
            ;; A major mode's own self-insertion (the remapping of
            ;; `self-insert-command') was counted as a command; RET's
            ;; `newline' also self-inserts but stays a command.
            ((and (eq qelstat--kind 'command)
                  (eq this-command (command-remapping 'self-insert-command)))
             (setq qelstat--characters (1+ qelstat--characters)
                   qelstat--commands (1- qelstat--commands)
                   qelstat--kind 'inserted)))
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

(defun qelstat--start-record (args done)
  "Start `qelstat-record' with ARGS; call DONE with its success.
Return the process, or nil when it could not start (DONE has then
been called with nil).  Nothing waits for it."
  (condition-case err
      ;; The current buffer's folder may be gone or remote.
      (let ((default-directory "/"))
        (make-process
         :name "qelstat-record"
         :command (qelstat--record-command args)
         :connection-type 'pipe
         :noquery t
         :filter #'qelstat--collect-output
         :sentinel (lambda (process _event)
                     (unless (process-live-p process)
                       (funcall done
                                (qelstat--settle
                                 (if (eq (process-status process) 'exit)
                                     (process-exit-status process)
                                   (format "%s %s" (process-status process)
                                           (process-exit-status process)))
                                 (or (process-get process 'qelstat-output)
                                     "")))))))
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

(defun qelstat--finish-checkpoint ()
  "Let a running checkpoint end, at most `qelstat--wait-seconds'.
One still running then is stopped: it writes atomically, so it
either has written or never will."
  (let ((process qelstat--checkpoint-process)
        (deadline (+ (float-time) qelstat--wait-seconds)))
    (while (and (process-live-p process) (< (float-time) deadline))
      (accept-process-output process 0.05))
    (when (process-live-p process)
      (delete-process process))))

(defun qelstat--checkpoint ()
  "Keep the open session's line as a checkpoint, when it changed."
  (when (and qelstat--id qelstat--changed
             (not (process-live-p qelstat--checkpoint-process)))
    (setq qelstat--changed nil)
    (let ((id qelstat--id))
      (setq qelstat--checkpoint-process
            (qelstat--start-record
             (list "--owner" (number-to-string (emacs-pid))
                   "checkpoint" id (qelstat--line (float-time)))
             (lambda (success)
               (unless (or success (not (equal id qelstat--id)))
                 (setq qelstat--changed t))))))))

(defun qelstat--send-unsent ()
  "Try again to end the sessions whose end failed, without waiting."
  (let ((sessions qelstat--unsent))
    (setq qelstat--unsent nil)
    (dolist (session sessions)
      (qelstat--start-record (list "end" (car session) (cdr session))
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
  (unless qelstat--id
    (let ((now (float-time))
          (interval (max 1 qelstat-checkpoint-seconds)))
      (setq qelstat--begin (floor now)
            qelstat--id (format "emacs-%d-%d" (emacs-pid) qelstat--begin)
            qelstat--characters 0
            qelstat--commands 0
            qelstat--active 0.0
            qelstat--last-input now
            qelstat--changed nil
            qelstat--kind nil
            qelstat--timer (run-at-time interval interval #'qelstat--tick))
      (add-hook 'pre-command-hook #'qelstat--before-command)
      (add-hook 'post-self-insert-hook #'qelstat--after-self-insert)
      (add-hook 'kill-emacs-hook #'qelstat--on-kill-emacs))))

(defun qelstat--end-session ()
  "End the open session, if any, and write its line through `qelstat-record'."
  (when qelstat--id
    (let ((id qelstat--id)
          (line (qelstat--line (float-time))))
      (setq qelstat--id nil)
      (cancel-timer qelstat--timer)
      (remove-hook 'pre-command-hook #'qelstat--before-command)
      (remove-hook 'post-self-insert-hook #'qelstat--after-self-insert)
      ;; A checkpoint written after the end would count the session twice.
      (qelstat--finish-checkpoint)
      (unless (qelstat--record-now (list "end" id line))
        (push (cons id line) qelstat--unsent)))))

(defun qelstat--on-kill-emacs ()
  "End the session as Emacs ends, and the sessions still unsent."
  (condition-case nil
      (progn
        (qelstat--end-session)
        (dolist (session (prog1 qelstat--unsent (setq qelstat--unsent nil)))
          (qelstat--record-now (list "end" (car session) (cdr session)))))
    (error nil)))

;;;###autoload
(define-minor-mode qelstat-mode
  "Record this Emacs's editing session for the QEL statistics window.
Enabling it begins a session; disabling it or leaving Emacs ends
it and writes its line to the log through `qelstat-record-program'.
While it is open, a checkpoint every `qelstat-checkpoint-seconds'
keeps it, so that a session whose Emacs is killed is recovered."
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

;;;###autoload
(defun qelstat ()
  "Open the statistics window with the open session counted in it.
The window program `qelstat-program' gets the session's line as its
argument; it runs on after Emacs ends."
  (interactive)
  (if (not (qelstat--display-p))
      (message "qelstat: no display for the window %s"
               "(neither DISPLAY nor WAYLAND_DISPLAY is set)")
    (condition-case err
        (let ((default-directory "/"))
          ;; Output discarded and not waited for: a process of its own,
          ;; which Emacs does not end when it ends.
          (apply #'call-process (qelstat--program qelstat-program) nil 0 nil
                 (and qelstat--id (list (qelstat--line (float-time))))))
      (error (message "qelstat: cannot start %s: %s" qelstat-program
                      (error-message-string err))))))

(defun qelstat-unload-function ()
  "End the session, as `unload-feature' is about to unload this file."
  (qelstat-mode -1)
  (remove-hook 'kill-emacs-hook #'qelstat--on-kill-emacs)
  nil)

(provide 'qelstat)

;;; qelstat.el ends here
