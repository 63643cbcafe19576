"""What contain.sh measures from outside the judge.

  watch.py run RESULT SECONDS [--token T --count N --then ACTION [--delay S]] [--cgroup DIR]
             [--census BINARY] -- CMD...
      runs CMD (SIGINT and SIGTERM at their defaults, in the cgroup DIR when given) and writes to
      RESULT one line "STATUS WALL CPU HWM SEEN": its exit status (128 + the signal when killed by
      one, "timeout" when it ran past SECONDS and was stopped), its wall time in seconds, the CPU time
      of CMD and of every process it waited for, CMD's own peak resident size in KiB (VmHWM, polled),
      and the number of processes seen running the file BINARY (by its device and inode, wherever a
      sandbox shows it; polled, so one that ends within 50 ms may be missed). With --token: once N
      processes carry the argument T (or fewer that stopped growing for 5 s), after S seconds,
      ACTION: "signal:NAME" to CMD or "write:PATH:TEXT".
  watch.py alive T       the processes that carry the argument T, seen over a second, one a line
  watch.py reap T        kills them, again until none is seen for a while
"""
import os
import signal
import sys
import time


def carrying(token):
    me = os.getpid()
    pids = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) == me:
            continue
        try:
            with open("/proc/%s/cmdline" % name, "rb") as f:
                args = f.read().split(b"\0")
        except OSError:
            continue
        if token.encode() in args:
            pids.append(int(name))
    return pids


def running(identity):
    pids = set()
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                st = os.stat("/proc/%s/exe" % name)
            except OSError:
                continue
            if (st.st_dev, st.st_ino) == identity:
                pids.add(int(name))
    return pids


def peak_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def act(action, pid):
    kind, _, rest = action.partition(":")
    try:
        if kind == "signal":
            os.kill(pid, getattr(signal, "SIG" + rest))
        elif kind == "write":
            path, _, text = rest.rpartition(":")
            with open(path, "w") as f:
                f.write(text)
    except OSError as e:  # the command runs on to its end or its time: the row then shows it
        print("watch.py: %s: %s" % (action, e), file=sys.stderr)


def run(argv):
    result, seconds = argv[0], float(argv[1])
    split = argv.index("--")
    opts, cmd = argv[2:split], argv[split + 1:]
    opt = dict(zip(opts[::2], opts[1::2]))
    token, count = opt.get("--token"), int(opt.get("--count", "0"))
    cgroup = opt.get("--cgroup")
    census = opt.get("--census")
    identity = (os.stat(census).st_dev, os.stat(census).st_ino) if census else None
    seen_running = set()
    before = running(identity) if identity else set()  # another row's leftovers are not this run's
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        if cgroup:
            with open(os.path.join(cgroup, "cgroup.procs"), "w") as f:
                f.write(str(os.getpid()))
        try:
            os.execvp(cmd[0], cmd)
        finally:
            os._exit(127)
    hwm, acted, seen, grew = 0, token is None, 0, start
    status = None
    while True:
        got, raw, usage = os.wait4(pid, os.WNOHANG)
        if got == pid:
            status = 128 + os.WTERMSIG(raw) if os.WIFSIGNALED(raw) else os.WEXITSTATUS(raw)
            break
        hwm = max(hwm, peak_kib(pid))
        if identity:
            seen_running |= running(identity) - before
        now = time.monotonic()
        if now - start > seconds:
            os.kill(pid, signal.SIGTERM)
            time.sleep(2)
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            _, raw, usage = os.wait4(pid, 0)
            status = "timeout"
            break
        if not acted:
            n = len(carrying(token))
            if n > seen:
                seen, grew = n, now
            if n >= count or (seen > 0 and now - grew > 5):
                time.sleep(float(opt.get("--delay", "0")))
                act(opt["--then"], pid)
                acted = True
        time.sleep(0.05)
    wall = time.monotonic() - start
    cpu = usage.ru_utime + usage.ru_stime
    with open(result, "w") as f:
        f.write("%s %.2f %.2f %d %d\n" % (status, wall, cpu, hwm, len(seen_running)))


def alive(token):
    """The processes of the token seen in a second's scans, after a grace of 0.3 s for a sandbox's
    end. One scan is not enough: a chain's process that forks and exits while /proc is read is not
    seen in that scan."""
    time.sleep(0.3)
    pids = set()
    for _ in range(10):
        pids |= set(carrying(token))
        time.sleep(0.1)
    return sorted(pids)


def reap(token):
    empty = 0
    for _ in range(400):
        pids = carrying(token)
        empty = 0 if pids else empty + 1
        if empty == 5:
            return
        for p in pids:
            try:
                os.kill(p, signal.SIGKILL)
            except ProcessLookupError:
                pass
        time.sleep(0.05)


if __name__ == "__main__":
    what, args = sys.argv[1], sys.argv[2:]
    if what == "run":
        run(args)
    elif what == "alive":
        print("\n".join(map(str, alive(args[0]))))
    elif what == "reap":
        reap(args[0])
