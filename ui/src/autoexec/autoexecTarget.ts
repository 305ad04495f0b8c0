/** Where the autoexec goes: the cfg folder joined with autoexec.cfg, one separator between. */
export function autoexecTarget(cfgPath: string | null | undefined): string | null {
  if (!cfgPath) return null;
  return /[/\\]$/.test(cfgPath) ? `${cfgPath}autoexec.cfg` : `${cfgPath}/autoexec.cfg`;
}
