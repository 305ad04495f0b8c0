import { HardDrive, Thermometer } from "lucide-react";
import type { StorageDevice } from "../../bridge/types";
import { HardwareCard } from "./HardwareCard";
import { healthView, interfaceClass, systemDriveVerdict, temperatureClass } from "./storageView";

function DriveBox({ device }: { device: StorageDevice }) {
  const health = healthView(device.health);
  const verdict = device.is_system_drive ? systemDriveVerdict(device.interface) : null;
  return (
    <div
      className={`space-y-1 rounded-md border p-3 text-sm ${device.is_system_drive ? "border-primary/60" : "border-border"}`}
      data-system-drive={device.is_system_drive}
    >
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0 space-y-0.5">
          <div className="font-medium">{device.model}</div>
          <div className="flex flex-wrap items-center gap-2 text-xs">
            <span className={interfaceClass(device.interface)}>{device.interface}</span>
            <span className="text-muted-foreground">{`${device.size_gb} ГБ`}</span>
            {device.is_system_drive && (
              <span className="rounded-full border border-primary/40 px-1.5 text-[10px] text-primary">Системный</span>
            )}
          </div>
        </div>
        <div className="shrink-0 space-y-0.5 text-right text-xs">
          <div className={health.className}>{health.text}</div>
          {device.temp_celsius != null && (
            <div className={`flex items-center justify-end gap-1 ${temperatureClass(device.temp_celsius)}`}>
              <Thermometer aria-hidden className="size-3.5" />
              {`${Math.round(device.temp_celsius)}°C`}
            </div>
          )}
        </div>
      </div>
      {verdict && <p className={`text-xs ${verdict.className}`}>{verdict.text}</p>}
    </div>
  );
}

export function StorageCard({ storage }: { storage: StorageDevice[] }) {
  return (
    <HardwareCard icon={HardDrive} title="Хранилище">
      {storage.length === 0 ? (
        <p className="text-sm text-muted-foreground">Накопители не обнаружены</p>
      ) : (
        <div className="space-y-2">
          {storage.map((device, index) => (
            <DriveBox key={index} device={device} />
          ))}
        </div>
      )}
    </HardwareCard>
  );
}
