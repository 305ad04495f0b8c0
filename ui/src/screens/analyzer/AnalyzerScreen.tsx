import { Clock } from "lucide-react";
import { useState } from "react";
import { errorText } from "../../bridge/errorText";
import { BetaNotice } from "../../notices/BetaNotice";
import { LoadingBlock } from "../../notices/LoadingBlock";
import { useShownAfterFirstFrame } from "../../platform/useAfterFirstPaint";
import { AnalyzerHeader } from "./AnalyzerHeader";
import { AnalyzerTabs, type AnalyzerTab } from "./AnalyzerTabs";
import { TEXTS } from "./analyzerTexts";
import { DeepAnalysisView } from "./deep/DeepAnalysisView";
import { ErrorBox } from "./ErrorBox";
import { MonitorTab } from "./monitor/MonitorTab";
import { useLiveMonitor } from "./monitor/useLiveMonitor";
import { useProcessList } from "./monitor/useProcessList";
import { SessionsView } from "./sessions/SessionsView";

const SAMPLE_INTERVAL_MS = 1000;

export function AnalyzerScreen() {
  const monitor = useLiveMonitor(SAMPLE_INTERVAL_MS);
  const processList = useProcessList();
  const [tab, setTab] = useState<AnalyzerTab>("monitor");
  // Each visit to the sessions tab mounts the list afresh, so it reads the stored sessions again.
  const [sessionsVisit, setSessionsVisit] = useState(0);
  const [error, setError] = useState("");
  // The header and the tabs come in the click's own frame; on the first visit the tab's content in the next.
  const contentShown = useShownAfterFirstFrame("analyzer");
  // The live dots beat with the samples, in the same redraw as the values: no animation repaints
  // the page between samples.
  const beat = monitor.samples % 2 === 1;

  const selectTab = (next: AnalyzerTab) => {
    if (next === "sessions") setSessionsVisit((visit) => visit + 1);
    setTab(next);
  };

  const toggleRecording = async () => {
    if (monitor.isRecording) {
      try {
        await monitor.stopRecording();
        selectTab("sessions");
      } catch (failure) {
        setError(errorText(failure));
      }
      return;
    }
    setError("");
    try {
      await monitor.startRecording();
    } catch (failure) {
      setError(errorText(failure));
    }
  };

  return (
    <div className="space-y-4">
      <AnalyzerHeader
        isRunning={monitor.isRunning}
        beat={beat}
        isRecording={monitor.isRecording}
        onToggleRecording={() => void toggleRecording()}
      />
      <BetaNotice title={TEXTS.betaTitle} text={TEXTS.betaText} />
      {monitor.isRecording && (
        <div className="flex items-center gap-3 rounded-lg border border-red-500/40 bg-red-500/10 p-3 text-sm text-red-300">
          <span className={`size-2 rounded-full bg-red-500 ${beat ? "opacity-40" : ""}`} />
          <Clock aria-hidden className="size-4" />
          <span>{monitor.isRecordingFull ? TEXTS.recordingFullBanner : TEXTS.recordingBanner}</span>
        </div>
      )}
      {(error || monitor.frameError) && <ErrorBox text={error || monitor.frameError} />}
      <AnalyzerTabs active={tab} onSelect={selectTab} />
      {!contentShown && <LoadingBlock />}
      {contentShown && tab === "monitor" && (
        <MonitorTab
          stats={monitor.stats}
          analysis={monitor.analysis}
          history={monitor.history}
          processes={processList.processes}
          processesLoading={processList.loading}
          onRefreshProcesses={() => void processList.refresh()}
        />
      )}
      {tab === "sessions" && <SessionsView key={sessionsVisit} />}
      {tab === "deep" && <DeepAnalysisView processes={processList.processes} />}
    </div>
  );
}
