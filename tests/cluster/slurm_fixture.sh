# A single-node Slurm on this machine for a test, sourced by bash: munged with a key of its own,
# slurmctld and slurmd on 127.0.0.1 at free ports, a node of this machine's CPUs, one partition, no
# accounting; processes tracked by their process group (a container has no control groups to give).
# Everything lives in the folder given to slurm_start; slurm_stop (from the test's EXIT trap) cancels
# the jobs left and stops the three daemons by pid.
#   slurm_start DIR || exit $?    77 with the reason when Slurm is not installed or does not start
# Afterwards SLURM_CONF names the cluster's configuration, which every Slurm command reads.

slurm_pids=()

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

slurm_start() {
  local dir=$1 tool
  for tool in munged slurmctld slurmd sbatch sinfo squeue scancel python3; do
    command -v $tool > /dev/null || { echo "no $tool (Debian packages slurm-wlm, munge): skipped"; return 77; }
  done
  [ "$(id -u)" -eq 0 ] || { echo "a Slurm of the test's own needs root (its daemons run as root): skipped"; return 77; }
  mkdir -p "$dir/munge" "$dir/state" "$dir/spool" "$dir/log"
  chmod 755 "$dir" "$dir/munge"
  head -c 1024 /dev/urandom > "$dir/munge/key"
  chmod 600 "$dir/munge/key"
  munged --foreground --force --socket="$dir/munge/socket" --key-file="$dir/munge/key" \
    --pid-file="$dir/munge/pid" --log-file="$dir/log/munged.log" --seed-file="$dir/munge/seed" \
    > "$dir/log/munged.out" 2>&1 < /dev/null &
  slurm_pids+=($!)
  local ctld_port slurmd_port
  ctld_port=$(free_port) && slurmd_port=$(free_port) || { echo "no free port on 127.0.0.1: skipped"; return 77; }
  cat > "$dir/slurm.conf" <<EOF
ClusterName=judgetest
SlurmctldHost=localhost(127.0.0.1)
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$dir/munge/socket
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/log/slurmctld.log
SlurmdLogFile=$dir/log/slurmd.log
MailProg=/bin/true
ProctrackType=proctrack/pgid
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
SlurmdParameters=config_overrides
ReturnToService=2
SchedulerParameters=sched_interval=1
NodeName=localhost NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=debug Nodes=localhost Default=YES MaxTime=INFINITE State=UP
EOF
  export SLURM_CONF=$dir/slurm.conf
  slurmctld -D -i > "$dir/log/slurmctld.out" 2>&1 < /dev/null &
  slurm_pids+=($!)
  slurmd -D -N localhost > "$dir/log/slurmd.out" 2>&1 < /dev/null &
  slurm_pids+=($!)
  local i
  for i in $(seq 1 100); do
    [ "$(sinfo -h -o %t 2>/dev/null)" = idle ] && { echo "Slurm started: one node of $(nproc) CPUs"; return 0; }
    sleep 0.2
  done
  echo "Slurm did not start within 20 s: skipped"
  tail -n 5 "$dir"/log/*.out "$dir"/log/*.log 2>/dev/null
  return 77
}

# Waits for every job to leave the queue (at most $1 seconds, default 120); 1 when some are left.
slurm_drain() {
  local i
  for i in $(seq 1 $(( ${1:-120} * 5 ))); do
    [ -z "$(squeue -h -o %i 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  return 1
}

slurm_stop() {
  [ ${#slurm_pids[@]} -gt 0 ] || return 0
  scancel --full --quiet --state=RUNNING,PENDING 2>/dev/null
  slurm_drain 10 > /dev/null
  local pid
  for pid in "${slurm_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${slurm_pids[@]}"; do wait "$pid" 2>/dev/null; done
  slurm_pids=()
}
