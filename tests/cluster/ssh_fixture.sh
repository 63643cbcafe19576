# An ssh worker on this machine for a test, sourced by bash: sshd on 127.0.0.1 only at a free port,
# with a host key and a client key of its own, key login only, everything in the folder given to
# ssh_start; ssh_stop (from the test's EXIT trap) stops it by pid.
#   ssh_start DIR || exit $?      77 with the reason when sshd is not installed or does not start
# Afterwards the worker is the ssh login "judgeworker" and PARALLEL_SSH the ssh command that reaches
# it (through the test's own ssh config), which GNU parallel and the cluster scripts use.
# ssh_hide PATH... makes the worker's sessions see those folders empty (a tmpfs mounted over each in
# a mount namespace of the session's own), as a machine without that checkout or without the shared
# folder would; ssh_hide with no path shows everything again.

sshd_pid=
ssh_dir=

ssh_start() {
  local dir=$1 tool port
  for tool in sshd ssh ssh-keygen python3 unshare; do
    command -v $tool > /dev/null || { echo "no $tool (Debian packages openssh-server, openssh-client): skipped"; return 77; }
  done
  [ "$(id -u)" -eq 0 ] || { echo "an sshd of the test's own needs root: skipped"; return 77; }
  ssh_dir=$dir
  mkdir -p "$dir"
  ssh-keygen -q -t ed25519 -N '' -f "$dir/host_key" && ssh-keygen -q -t ed25519 -N '' -f "$dir/client_key" ||
    { echo "ssh-keygen failed: skipped"; return 77; }
  cp "$dir/client_key.pub" "$dir/authorized_keys"
  : > "$dir/hide"
  # Every session through this shell, which hides what ssh_hide names.
  cat > "$dir/session" <<'EOF'
#!/bin/sh
hide=$(cat "$(dirname "$0")/hide")
[ -n "$hide" ] || exec sh -c "$SSH_ORIGINAL_COMMAND"
exec unshare -m sh -c 'for d in $1; do mount -t tmpfs hidden "$d" || exit 1; done; exec sh -c "$SSH_ORIGINAL_COMMAND"' session "$hide"
EOF
  chmod 755 "$dir/session"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])') ||
    { echo "no free port on 127.0.0.1: skipped"; return 77; }
  cat > "$dir/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $dir/host_key
PidFile $dir/sshd.pid
AuthorizedKeysFile $dir/authorized_keys
AuthenticationMethods publickey
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
UsePAM no
StrictModes no
ForceCommand $dir/session
MaxSessions 64
MaxStartups 64:30:128
LogLevel ERROR
EOF
  cat > "$dir/ssh_config" <<EOF
Host judgeworker
  HostName 127.0.0.1
  Port $port
  User $(id -un)
  IdentityFile $dir/client_key
  IdentitiesOnly yes
  HostKeyAlias judgeworker
  UserKnownHostsFile $dir/known_hosts
  StrictHostKeyChecking yes
  BatchMode yes
  LogLevel ERROR
EOF
  echo "judgeworker $(cat "$dir/host_key.pub")" > "$dir/known_hosts"
  # sshd's privilege separation needs its run folder, which the package's init script would make.
  # It stays: another sshd (another run of this test) may need it while this one stops.
  mkdir -p /run/sshd
  "$(command -v sshd)" -D -e -f "$dir/sshd_config" > "$dir/sshd.log" 2>&1 < /dev/null &
  sshd_pid=$!
  export PARALLEL_SSH="ssh -F $dir/ssh_config"
  local i
  for i in $(seq 1 50); do
    [ "$($PARALLEL_SSH judgeworker echo up 2>/dev/null < /dev/null)" = up ] && { echo "sshd started on 127.0.0.1:$port"; return 0; }
    sleep 0.2
  done
  echo "sshd did not start within 10 s: skipped"
  cat "$dir/sshd.log"
  return 77
}

ssh_hide() {
  printf '%s ' "$@" > "$ssh_dir/hide"
}

ssh_stop() {
  [ -n "$sshd_pid" ] || return 0
  kill "$sshd_pid" 2>/dev/null
  wait "$sshd_pid" 2>/dev/null
  sshd_pid=
}
