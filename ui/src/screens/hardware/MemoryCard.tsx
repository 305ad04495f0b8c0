import { CircleCheck, CircleHelp, CircleX, MemoryStick } from "lucide-react";
import type { RamAnalysis } from "../../bridge/types";
import { HardwareCard, HardwareRow, StatusLine } from "./HardwareCard";
import { dualOrBetter, fabricOneToOne, fabricShown, latencyGrade, modulesRead, wholeGb, xmpOn } from "./hardwareGrades";

const UNKNOWN = "Неизвестно";

export function MemoryCard({ ram }: { ram: RamAnalysis }) {
  return modulesRead(ram) ? <ReadMemoryCard ram={ram} /> : <UnreadMemoryCard ram={ram} />;
}

/** No module could be read: only the system's total is known. */
function UnreadMemoryCard({ ram }: { ram: RamAnalysis }) {
  return (
    <HardwareCard icon={MemoryStick} title="Оперативная память">
      <div className="space-y-2">
        <HardwareRow label="Объём" value={ram.total_mb > 0 ? `${wholeGb(ram.total_mb)} ГБ` : UNKNOWN} />
        <HardwareRow label="Режим" value={UNKNOWN} />
        <HardwareRow label="Текущая скорость" value={UNKNOWN} />
        <HardwareRow label="XMP / EXPO" value={UNKNOWN} />
        <HardwareRow label="Латентность доступа" value={UNKNOWN} />
      </div>
      <StatusLine
        className="text-muted-foreground"
        icon={CircleHelp}
        text=" Модули памяти не прочитаны: частоты, каналы и тайминги неизвестны"
      />
    </HardwareCard>
  );
}

function ReadMemoryCard({ ram }: { ram: RamAnalysis }) {
  const memoryOn = xmpOn(ram);
  const latency = ram.access_latency_ns;
  const grade = latencyGrade(latency);
  const oneToOne = fabricOneToOne(ram);
  return (
    <HardwareCard icon={MemoryStick} title="Оперативная память">
      <div className="space-y-2">
        <HardwareRow label="Объём" value={`${wholeGb(ram.total_mb)} ГБ ${ram.mem_type}`} />
        <HardwareRow
          label="Режим"
          value={ram.channel_mode}
          sub={ram.channel_mode === "Single" ? "⚠ Потеря ~50% bandwidth" : undefined}
          highlight={dualOrBetter(ram) ? "good" : "bad"}
        />
        <HardwareRow
          label="Текущая скорость"
          value={`${ram.running_mhz} МГц`}
          sub={ram.xmp_rated_mhz - ram.running_mhz > 100 ? `рейтинг ${ram.xmp_rated_mhz} МГц (XMP/EXPO)` : undefined}
          highlight={memoryOn ? "good" : "bad"}
        />
        <HardwareRow label="XMP / EXPO" value={memoryOn ? "Включён" : "Выключен"} highlight={memoryOn ? "good" : "bad"} />
        <HardwareRow
          label="Латентность доступа"
          value={`${latency.toFixed(1)} нс`}
          sub={`~CL${Math.round((latency * ram.running_mhz) / 1000)} · ${grade.word}`}
          highlight={grade.highlight}
        />
        {fabricShown(ram) && (
          <HardwareRow
            label="Infinity Fabric"
            value={oneToOne ? "1:1 ✓" : "2:1 ⚠"}
            sub={ram.fabric_ratio}
            highlight={oneToOne ? "good" : "warn"}
          />
        )}
      </div>
      {memoryOn ? (
        <StatusLine className="text-green-400" icon={CircleCheck} text=" XMP/EXPO активирован" />
      ) : (
        <StatusLine
          className="text-red-400"
          icon={CircleX}
          text={`XMP/EXPO выключен — память на ${ram.running_mhz} вместо ${ram.xmp_rated_mhz} МГц`}
        />
      )}
      {
        <div className="space-y-1">
          <div className="text-xs text-muted-foreground">Слоты</div>
          {ram.modules.map((module, index) => (
            <div key={index} className="flex flex-wrap gap-x-3 font-mono text-xs">
              <span>{module.slot}</span>
              <span>{`${wholeGb(module.size_mb)} ГБ`}</span>
              <span>{module.mem_type}</span>
              <span className={module.configured_mhz >= module.speed_mhz - 200 ? "text-green-400" : "text-yellow-400"}>
                {`${module.configured_mhz} МГц`}
              </span>
              {module.manufacturer && module.manufacturer !== "Unknown" && (
                <span className="text-muted-foreground">{module.manufacturer}</span>
              )}
            </div>
          ))}
        </div>
      }
    </HardwareCard>
  );
}
