# Read by ctest after the discovered tests: the tests that skip unless they run
# as root, each with what it needs root for. `ctest -L needs-root` runs exactly
# these; scripts/test --also-unprivileged fails when the tests that skip without
# root are not exactly these.
set(root_only_tests
  # Each mounts a tmpfs of a few pages to fill it.
  files.SafeWriter.FullDiskLeavesTheOldFileAndNoTemporaryFile
  durability.Durability.FullDiskLeavesEveryFileAsItWas
  cs2_writers.AutoexecTest.FullDiskUnderTheBackupsLeavesTheOldFile
  optimizer.SingleValueTweaks.AFullDiskIsNamedAndLeavesNoRollbackFile
  # Mount small exFAT and NTFS images through loop devices and FUSE.
  durability.FileSystems.EveryWriterKeepsItsFilesAndCopiesWholeOnExfatAndNtfs
  durability.FileSystems.KilledNewFilesOnExfatAreListedWholeOrNotAtAll
  # Pins the rollback file with a bind mount.
  optimizer.Rollback.AFileThatCannotBeRemovedIsAnErrorNotSuccess
  # Hands a link to another user.
  files.PlayersFiles.EveryLinkOnTheWayIsJudged
  # Raises threads to real-time priority, which an ordinary user's limits forbid.
  platform.RealtimeThreads.ThreadsOfTheProcessAndItsChildrenRunAtTheOrdinaryPolicyAfterwards)
set_tests_properties(${root_only_tests} PROPERTIES LABELS needs-root)
