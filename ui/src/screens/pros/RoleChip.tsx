import type { ProRole } from "./cards/proCard";

const ROLE_COLOURS: Record<ProRole, string> = {
  AWPer: "border-purple-500/40 bg-purple-500/15 text-purple-400",
  Rifler: "border-blue-500/40 bg-blue-500/15 text-blue-400",
  IGL: "border-yellow-500/40 bg-yellow-500/15 text-yellow-400",
  Entry: "border-red-500/40 bg-red-500/15 text-red-400",
  Support: "border-green-500/40 bg-green-500/15 text-green-400",
};

export function RoleChip({ role }: { role: ProRole }) {
  return (
    <span className={`rounded-full border px-2 py-0.5 text-[11px] font-medium ${ROLE_COLOURS[role] ?? ""}`}>{role}</span>
  );
}
