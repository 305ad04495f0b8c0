import { describe, expect, it } from "vitest";
import { stats } from "../testing/fixtures";
import { bottleneckIcon, bottleneckStyle, severityText } from "./bottleneckStyles";
import { clampPercent, loadBarColor, loadBars, nvmeTone } from "./loadBars";
import { diskCard, graphicsCard, memoryCard, processorCard } from "./metricCards";
import { appendSample, EMPTY_HISTORY, HISTORY_LENGTH } from "./monitorHistory";
import { processColor } from "./processes";
import { gridLineYs, sparklinePoints } from "./sparkline";

describe("monitor history", () => {
  it("keeps the last 60 samples of each list; a sample without graphics load adds 0", () => {
    let history = EMPTY_HISTORY;
    for (let index = 0; index <= HISTORY_LENGTH; index++) {
      history = appendSample(history, stats({ cpu_usage_percent: index, timestamp_ms: index, gpu_usage_percent: index === HISTORY_LENGTH ? null : 50 }));
    }
    for (const list of Object.values(history)) expect(list).toHaveLength(HISTORY_LENGTH);
    expect(history.cpu[0]).toBe(1);
    expect(history.cpu.at(-1)).toBe(HISTORY_LENGTH);
    expect(history.timestamps[0]).toBe(1);
    expect(history.gpu.at(-1)).toBe(0);
  });
});

describe("metric cards", () => {
  it("show placeholders without a sample", () => {
    expect([processorCard(null), graphicsCard(null), memoryCard(null), diskCard(null)]).toEqual([
      { primary: "—" },
      { primary: "N/A" },
      { primary: "—" },
      { primary: "—" },
    ]);
  });

  it("format a full sample", () => {
    const sample = stats();
    expect(processorCard(sample)).toEqual({ primary: "42%", secondary: "4700 МГц", accent: "62°C" });
    expect(graphicsCard(sample)).toEqual({ primary: "89%", secondary: "VRAM 6.0 / 12.0 ГБ", accent: "70°C" });
    expect(memoryCard(sample)).toEqual({ primary: "50%", secondary: "16.0 / 32.0 ГБ", accent: "PF: 512 МБ" });
    expect(diskCard(sample)).toEqual({ primary: "13 MB/s", secondary: "↑ 3 MB/s запись", accent: "44°C" });
  });

  it("leave out parts that have no reading", () => {
    const sample = stats({
      cpu_temp_celsius: 0,
      gpu_usage_percent: null,
      gpu_temp_celsius: null,
      gpu_vram_total_mb: null,
      pagefile_used_mb: 0,
      disk_write_mbps: 0,
      nvme_temp_celsius: null,
    });
    expect(processorCard(sample).accent).toBeUndefined();
    expect(graphicsCard(sample)).toEqual({ primary: "N/A", secondary: "VRAM 6.0 / 0.0 ГБ", accent: undefined });
    expect(graphicsCard(stats({ gpu_vram_used_mb: null })).secondary).toBeUndefined();
    expect(memoryCard(sample).accent).toBeUndefined();
    expect(diskCard(sample)).toEqual({ primary: "13 MB/s", secondary: undefined, accent: undefined });
    expect(diskCard(stats({ nvme_temp_celsius: 0 })).accent).toBe("0°C");
  });
});

describe("load bars", () => {
  const labels = (sample: ReturnType<typeof stats>) => loadBars(sample).map((bar) => bar.label);

  it.each([
    ["12288", 12288, true],
    ["0", 0, false],
    ["null", null, false],
  ])("VRAM total %s shows the VRAM bar: %s", (_, total, shown) => {
    expect(labels(stats({ gpu_vram_total_mb: total })).includes("VRAM")).toBe(shown);
  });

  it("scale VRAM and disk reads, full at 1000 MB/s and clamped above", () => {
    const bars = loadBars(stats({ gpu_vram_used_mb: 3072, disk_read_mbps: 1500, gpu_usage_percent: null }));
    expect(bars.map(({ label, value }) => [label, value])).toEqual([
      ["CPU", 42.4],
      ["GPU", 0],
      ["RAM", 50],
      ["VRAM", 25],
      ["Disk Read 1500 MB/s", 150],
    ]);
    expect(clampPercent(150)).toBe(100);
    expect(clampPercent(-3)).toBe(0);
  });

  it.each([
    [91, "#ef4444"],
    [90, "#f97316"],
    [76, "#f97316"],
    [75, "#eab308"],
    [51, "#eab308"],
    [50, "#123456"],
  ])("a bar at %s percent is %s", (value, color) => {
    expect(loadBarColor(value, "#123456")).toBe(color);
  });

  it.each([
    [71, "red"],
    [70, "yellow"],
    [61, "yellow"],
    [60, "green"],
  ])("an NVMe temperature of %s is %s", (celsius, tone) => {
    expect(nvmeTone(celsius)).toBe(tone);
  });
});

describe("bottleneck verdict", () => {
  it("styles known kinds and falls back to the neutral row", () => {
    expect(bottleneckStyle("gpu")).toEqual({ text: "text-blue-400", panel: "border-blue-500/30 bg-blue-500/5" });
    expect(bottleneckStyle("thermal_gpu").text).toBe("text-red-500");
    for (const kind of [undefined, "disk", "toString"]) {
      expect(bottleneckStyle(kind)).toEqual({ text: "text-muted-foreground", panel: "border-border" });
    }
  });

  it.each([
    ["balanced", "check"],
    ["thermal_cpu", "flame"],
    ["cpu", "warning"],
  ])("%s has the %s icon", (kind, icon) => {
    expect(bottleneckIcon(kind)).toBe(icon);
  });

  it("shows the severity only above 0", () => {
    expect(severityText(0.426)).toBe("43%");
    expect(severityText(0)).toBeNull();
  });
});

describe("sparkline geometry", () => {
  const box = { width: 200, height: 60, maxValue: 100 };

  it("spans the inset plot area and caps values at the maximum", () => {
    expect(sparklinePoints([0, 50, 250], box)).toEqual([
      { x: 2, y: 56 },
      { x: 100, y: 30 },
      { x: 198, y: 4 },
    ]);
    expect(gridLineYs(box)).toEqual([43, 30, 17]);
  });

  it("fills the disk chart to the top above 1000 MB/s", () => {
    expect(sparklinePoints([0, 1800], { width: 120, height: 50, maxValue: 1000 })[1].y).toBe(4);
  });
});

it.each([
  [20.5, "#ef4444"],
  [20, "#f97316"],
  [10.1, "#f97316"],
  [10, "#6b7280"],
])("a process at %s percent processor is %s", (cpuPct, color) => {
  expect(processColor(cpuPct)).toBe(color);
});
