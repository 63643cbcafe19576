"""The time a command and every process it starts take: wall time, and user and system CPU time.

The CPU time is read from a control group of the command's own (v1 cpuacct, made under this
process's group) where one can be made: the kernel adds a process's time to its parent's only when
the parent waits for it, and what runs inside bubblewrap's PID namespace is not all waited for that
way, so the children's resource usage misses part of it. Elsewhere that resource usage is taken.
"""
import os
import subprocess
import tempfile
import time


def _cpuacct_base():
    try:
        mounts = [l.split() for l in open("/proc/self/mounts")]
        root = next((m[1] for m in mounts if m[2] == "cgroup" and "cpuacct" in m[3].split(",")), None)
        if not root:
            return None
        for line in open("/proc/self/cgroup"):
            _, controllers, path = line.rstrip("\n").split(":", 2)
            if "cpuacct" in controllers.split(","):
                base = root + path
                return base if os.access(base, os.W_OK) else None
    except OSError:
        pass
    return None


BASE = _cpuacct_base()
HOW = "a control group of its own" if BASE else "the resource usage of its children (may miss runs inside bubblewrap)"


def run(argv, env=None, watch=None, **popen):
    """(wall, user, system, process) for argv; watch(process) is called every 20 ms while it runs."""
    group = tempfile.mkdtemp(prefix="treetime.", dir=BASE) if BASE else None
    join = (lambda: open(group + "/cgroup.procs", "w").write("0")) if group else None
    start = time.monotonic()
    proc = subprocess.Popen(argv, env=env, preexec_fn=join, **popen)
    if watch:
        while proc.poll() is None:
            watch(proc)
            time.sleep(0.02)
    _, status, usage = os.wait4(proc.pid, 0) if proc.returncode is None else (0, 0, None)
    wall = time.monotonic() - start
    if proc.returncode is None:
        proc.returncode = os.waitstatus_to_exitcode(status)
    user, system = (usage.ru_utime, usage.ru_stime) if usage else (0.0, 0.0)
    if group:
        user = int(open(group + "/cpuacct.usage_user").read()) / 1e9
        system = int(open(group + "/cpuacct.usage_sys").read()) / 1e9
        for inner, _, _ in sorted(os.walk(group), key=lambda w: -len(w[0])):  # what a killed judge left
            try:
                os.rmdir(inner)
            except OSError:
                pass
    return wall, user, system, proc
