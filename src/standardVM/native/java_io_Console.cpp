// The natives of java/io/Console: whether the VM runs on a terminal, and the terminal's echo,
// switched off while a password is read.
#include <cerrno>
#include <cstdint>
#include <termios.h>
#include <unistd.h>

#include "kelvra_interpreter.h"

extern "C" {

uint8_t Kvl_java_io_Console_istty(ThreadContext*) {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1 ? 1 : 0;
}

int32_t Kvl_java_io_Console_echo0(ThreadContext*, uint8_t on) {
  termios settings;
  if (tcgetattr(STDIN_FILENO, &settings) != 0) return -errno;
  const int32_t wasOn = (settings.c_lflag & ECHO) != 0 ? 1 : 0;
  if (on != 0) {
    settings.c_lflag |= ECHO;
  } else {
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  }
  // TCSANOW: a password prompt must not wait for pending output to drain.
  if (tcsetattr(STDIN_FILENO, TCSANOW, &settings) != 0) return -errno;
  return wasOn;
}

}  // extern "C"
