import {
  Cpu,
  Database,
  Gamepad2,
  HardDrive,
  Layers,
  Monitor,
  MousePointer,
  Network,
  Shield,
  Timer,
  Zap,
  type LucideIcon,
} from "lucide-react";
import type { CommandBridgeApi } from "../../bridge/commandBridge";
import type { OptimizationStatus, TweakResult } from "../../bridge/types";

export type TweakKey = keyof OptimizationStatus;
export type TweakArea = "gpu" | "hardware" | "os" | "network";

/** The bridge operations that apply one tweak and answer its result. */
export type TweakOperation = {
  [K in keyof CommandBridgeApi]: CommandBridgeApi[K] extends () => Promise<TweakResult> ? K : never;
}[keyof CommandBridgeApi];

export interface TweakFlags {
  restart: boolean;
  admin: boolean;
  gameRunning: boolean;
}

export interface TweakCardSpec {
  key: TweakKey;
  label: string;
  description: string;
  explanation: string;
  Icon: LucideIcon;
  operation: TweakOperation;
  area: TweakArea;
  flags: TweakFlags;
}

/** Areas in display order with their headings. */
export const TWEAK_AREAS: readonly { area: TweakArea; heading: string }[] = [
  { area: "gpu", heading: "Видеокарта (RTX 5070)" },
  { area: "hardware", heading: "Железо / Память" },
  { area: "os", heading: "ОС / Планировщик" },
  { area: "network", heading: "Сеть" },
];

/** The fourteen tweak cards, keyed like the status report. */
export const OPTIMIZER_TWEAKS: readonly TweakCardSpec[] = [
  {
    key: "high_performance_power_plan",
    label: "Максимальная производительность",
    description: "Переключает план питания Windows на High/Ultimate Performance.",
    explanation:
      "Отключает C-States снижения частоты. CPU не будет делать pause между кадрами при падении нагрузки — устраняет стабберы при резких переходах.",
    Icon: Zap,
    operation: "setHighPerformancePowerPlan",
    area: "os",
    flags: { restart: false, admin: false, gameRunning: false },
  },
  {
    key: "cpu_parking_disabled",
    label: "Отключить парковку ядер CPU",
    description: "Держит все ядра Ryzen 5 7600X активными постоянно.",
    explanation:
      "Парковка ядер вызывает задержку 0.5–2ms при «пробуждении» ядра. При скачке нагрузки CS2 получает это ядро не мгновенно — видимый фриз. Особенно критично для Ryzen с многоядерным IPC.",
    Icon: Cpu,
    operation: "disableCpuParking",
    area: "hardware",
    flags: { restart: false, admin: false, gameRunning: false },
  },
  {
    key: "game_mode_enabled",
    label: "Игровой режим Windows",
    description: "Указывает планировщику Windows приоритизировать CS2.",
    explanation:
      "Снижает вытесняющие прерывания от фоновых процессов при активном игровом окне.",
    Icon: Gamepad2,
    operation: "enableGameMode",
    area: "os",
    flags: { restart: false, admin: false, gameRunning: false },
  },
  {
    key: "game_bar_disabled",
    label: "Отключить Xbox Game Bar / GameDVR",
    description: "Выключает фоновую запись и оверлей Game Bar.",
    explanation:
      "GameDVR делает ring-buffer запись видео постоянно. Это kernel-level hook на D3D Present() — добавляет 0.3–1ms latency на каждый кадр.",
    Icon: Shield,
    operation: "disableGameBar",
    area: "os",
    flags: { restart: true, admin: false, gameRunning: false },
  },
  {
    key: "cs2_high_priority",
    label: "Высокий приоритет процесса CS2",
    description: "Устанавливает PriorityClass CS2 в High.",
    explanation:
      "Уменьшает CPU time stealing от фоновых процессов. В сочетании с отключёнными парковками даёт стабильный frame pacing.",
    Icon: Cpu,
    operation: "setCs2HighPriority",
    area: "os",
    flags: { restart: false, admin: false, gameRunning: true },
  },
  {
    key: "hardware_accelerated_gpu_scheduling",
    label: "Отключить HAGS",
    description: "Отключает аппаратное планирование GPU (Hardware Accelerated GPU Scheduling).",
    explanation:
      "HAGS передаёт управление очередью GPU в GPU-планировщик. На RTX 5070 это добавляет non-deterministic latency — кадр может ждать в очереди дольше. Для низкого ping и стабильного 1% low FPS лучше выкл.",
    Icon: Monitor,
    operation: "disableHags",
    area: "gpu",
    flags: { restart: true, admin: true, gameRunning: false },
  },
  {
    key: "nvidia_performance_mode",
    label: "NVIDIA Максимальная производительность",
    description: "Отключает PowerMizer — адаптивное снижение частот GPU.",
    explanation:
      "RTX 5070 в режиме Adaptive снижает частоты GPU до 300MHz при низкой нагрузке. При скачке нагрузки (начало раунда, дым, взрыв) GPU нужно 2–5 кадров чтобы разогнаться — видимый frame spike. Фиксированные частоты убирают это полностью.",
    Icon: Database,
    operation: "setNvidiaPerformanceMode",
    area: "gpu",
    flags: { restart: false, admin: false, gameRunning: false },
  },
  {
    key: "fullscreen_optimizations_disabled",
    label: "Отключить оптимизации полноэкранного режима (CS2)",
    description: "Устанавливает флаг DISABLEDXMAXIMIZEDWINDOWEDMODE для cs2.exe.",
    explanation:
      "Fullscreen Optimizations переводит игру в Windowed Maximized вместо эксклюзивного полноэкранного. Это включает DWM compositing — добавляет 1 frame latency (~8–16ms на 120fps). Отключение возвращает эксклюзивный доступ к scanout.",
    Icon: Layers,
    operation: "disableFullscreenOptimizations",
    area: "os",
    flags: { restart: false, admin: false, gameRunning: false },
  },
  {
    key: "superfetch_disabled",
    label: "Отключить SysMain (Superfetch)",
    description: "Останавливает и отключает службу SysMain.",
    explanation:
      "SysMain читает данные с диска в фоне \"для предзагрузки\". При пиковой нагрузке CS2 (загрузка текстур, смена карты) это конкурирует за I/O и пропускную способность памяти — прямой источник 500ms–2s фризов.",
    Icon: HardDrive,
    operation: "disableSuperfetch",
    area: "hardware",
    flags: { restart: false, admin: true, gameRunning: false },
  },
  {
    key: "timer_resolution_optimized",
    label: "Таймер 0.5 мс (High-Resolution Timer)",
    description: "Устанавливает GlobalTimerResolutionRequests=1 — системный таймер переходит с 15.6ms на 0.5ms.",
    explanation:
      "Windows по умолчанию использует таймер 15.6ms. Sleep(1) в CS2 engine может спать 15ms вместо 1ms — это прямая причина frame time variance. При 0.5ms планировщик просыпается 2000 раз/сек вместо 64 — устраняет «пилу» на графике фреймтайма.",
    Icon: Timer,
    operation: "setTimerResolution",
    area: "os",
    flags: { restart: true, admin: true, gameRunning: false },
  },
  {
    key: "mouse_acceleration_disabled",
    label: "Отключить ускорение мыши (Pointer Precision)",
    description: "Устанавливает MouseSpeed=0, убирает пороги ускорения указателя Windows.",
    explanation:
      "Pointer Precision масштабирует скорость указателя в зависимости от скорости физического движения. Для шутера это означает непостоянный sens — быстрый свайп даёт другой угол поворота, чем медленный. Отключение делает зависимость линейной: один счётчик мыши = один фиксированный угол.",
    Icon: MousePointer,
    operation: "disableMouseAcceleration",
    area: "os",
    flags: { restart: false, admin: false, gameRunning: false },
  },
  {
    key: "mpo_disabled",
    label: "Отключить MPO (Multi-Plane Overlay)",
    description: "Устанавливает OverlayTestMode=5 в реестре Windows.",
    explanation:
      "MPO — механизм Windows, позволяющий нескольким приложениям напрямую обращаться к scanout-буферу GPU. На NVIDIA это вызывает frame-time спайки: кадр может задержаться на 2–8ms без видимой причины. Улучшает 1% lows на 20–40% на картах RTX. Официально рекомендовано самой NVIDIA для устранения микрофризов.",
    Icon: Monitor,
    operation: "disableMpo",
    area: "gpu",
    flags: { restart: true, admin: true, gameRunning: false },
  },
  {
    key: "steam_recording_disabled",
    label: "Отключить Steam Game Recording",
    description: "Выключает фоновую запись видео Steam.",
    explanation:
      "Steam Recording с версии 2024 делает ring-buffer захват видео постоянно — kernel hook на D3D Present(), аналогично GameDVR. Добавляет 0.3–1ms latency на каждый кадр и создаёт фоновую нагрузку на диск. При отключении CPU frame time становится стабильнее.",
    Icon: Shield,
    operation: "disableSteamRecording",
    area: "os",
    flags: { restart: false, admin: false, gameRunning: false },
  },
  {
    key: "nagle_algorithm_disabled",
    label: "Отключить алгоритм Нэгла (TCP)",
    description: "Устанавливает TcpAckFrequency=1 и TCPNoDelay=1 для всех сетевых интерфейсов.",
    explanation:
      "Nagle объединяет маленькие TCP пакеты в более крупные. CS2 шлёт позиции 64-128 раз/сек. С Nagle они задерживаются до 200ms ожидая \"партнёра\" — +5–40ms к пингу на каждый тик серверного апдейта.",
    Icon: Network,
    operation: "disableNagleAlgorithm",
    area: "network",
    flags: { restart: true, admin: true, gameRunning: false },
  },
];
