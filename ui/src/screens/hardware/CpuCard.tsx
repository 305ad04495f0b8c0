import { CircleCheck, Cpu, Zap } from "lucide-react";
import type { CpuProfile } from "../../bridge/types";
import { BoostBar } from "./BoostBar";
import { HardwareCard, HardwareRow, StatusLine } from "./HardwareCard";
import { boostHighlight, boostOk, boostSeverelyLow, shortCpuModel } from "./hardwareGrades";

const X3D_ADVICE_LINES = 4;

export function CpuCard({ cpu }: { cpu: CpuProfile }) {
  const hasExpectedBoost = cpu.expected_boost_mhz > 0;
  return (
    <HardwareCard icon={Cpu} title="Процессор">
      <div className="space-y-2">
        <HardwareRow label="Модель" value={shortCpuModel(cpu.model)} />
        <HardwareRow label="Архитектура" value={cpu.architecture} />
        <HardwareRow label="Ядра / Потоки" value={`${cpu.cores}C / ${cpu.logical}T`} />
        <HardwareRow
          label="Текущий максимум"
          value={`${cpu.current_max_clock_mhz} МГц`}
          sub={hasExpectedBoost ? `ожидается ${cpu.expected_boost_mhz} МГц` : undefined}
          highlight={boostHighlight(cpu)}
        />
      </div>
      {hasExpectedBoost && (
        <BoostBar current={cpu.current_max_clock_mhz} expected={cpu.expected_boost_mhz} base={cpu.base_clock_mhz} />
      )}
      {boostOk(cpu) ? (
        <StatusLine className="text-green-400" icon={CircleCheck} text=" Boost работает нормально" />
      ) : (
        <StatusLine
          className={boostSeverelyLow(cpu) ? "text-red-400" : "text-yellow-400"}
          icon={Zap}
          text={`Boost занижен на ${Math.abs(cpu.boost_deficit_mhz)} МГц — проверьте план питания и PBO`}
        />
      )}
      {cpu.is_x3d && (
        <div className="space-y-1 rounded-md border border-cyan-500/30 bg-cyan-500/10 p-3 text-sm text-cyan-300">
          <div className="font-medium">X3D / 3D V-Cache</div>
          {cpu.x3d_chiplet_layout && <div className="text-xs">{cpu.x3d_chiplet_layout}</div>}
          {cpu.x3d_advice.slice(0, X3D_ADVICE_LINES).map((line, index) => (
            <p key={index} className="text-xs">
              {line}
            </p>
          ))}
        </div>
      )}
      <p className="border-t border-border pt-2 text-xs text-muted-foreground">
        {`Рекомендуемая память: ${cpu.recommended_ram_gen}-${cpu.recommended_ram_mhz}`}
      </p>
    </HardwareCard>
  );
}
