import { useCallback, useEffect, useRef, useState } from "react";
import { CommandBridge } from "../../../bridge/commandBridge";
import { errorText } from "../../../bridge/errorText";
import type { BottleneckReport, RealtimeStats, SessionData } from "../../../bridge/types";
import { startPolling } from "../polling";
import { appendSample, EMPTY_HISTORY, type MonitorHistory } from "./monitorHistory";

/** A verdict is asked for on the sample that falls in the first interval of every five seconds. */
const VERDICT_PERIOD_MS = 5000;

export interface LiveMonitor {
  stats: RealtimeStats | null;
  analysis: BottleneckReport | null;
  history: MonitorHistory;
  /** Samples taken so far: the live indicators beat with it. */
  samples: number;
  isRunning: boolean;
  isRecording: boolean;
  /** The recording holds all its file can: it takes no more frames, and stopping it saves them. */
  isRecordingFull: boolean;
  /** Why the recorder refused the last frame; empty once a frame is taken. */
  frameError: string;
  start(): void;
  stop(): void;
  startRecording(): Promise<string>;
  stopRecording(): Promise<SessionData>;
}

/** Live samples for the analyzer: one every `intervalMs` while shown, a frame recorded per sample. */
export function useLiveMonitor(intervalMs: number): LiveMonitor {
  const [stats, setStats] = useState<RealtimeStats | null>(null);
  const [analysis, setAnalysis] = useState<BottleneckReport | null>(null);
  const [history, setHistory] = useState<MonitorHistory>(EMPTY_HISTORY);
  const [samples, setSamples] = useState(0);
  const [isRunning, setIsRunning] = useState(false);
  const [isRecording, setIsRecording] = useState(false);
  const [isRecordingFull, setIsRecordingFull] = useState(false);
  const [frameError, setFrameError] = useState("");
  // Read by the sampling step without waiting for a redraw.
  const recordingRef = useRef(false);
  const recordingFullRef = useRef(false);
  const stopTimerRef = useRef<(() => void) | null>(null);

  const markRecordingFull = useCallback((full: boolean) => {
    recordingFullRef.current = full;
    setIsRecordingFull(full);
  }, []);

  const markRecording = useCallback(
    (recording: boolean) => {
      recordingRef.current = recording;
      setIsRecording(recording);
      setFrameError("");
      markRecordingFull(false);
    },
    [markRecordingFull],
  );

  const sampleOnce = useCallback(async () => {
    const sample = await CommandBridge.getRealtimeStats();
    setStats(sample);
    setHistory((previous) => appendSample(previous, sample));
    setSamples((count) => count + 1);
    if (recordingRef.current && !recordingFullRef.current) {
      const taken = await CommandBridge.recordFrame(sample).catch((failure: unknown) => {
        setFrameError(errorText(failure));
        throw failure;
      });
      setFrameError("");
      // No answer to a frame: the session's file could hold no more.
      if (taken === null) markRecordingFull(true);
    }
    if (Date.now() % VERDICT_PERIOD_MS < intervalMs) setAnalysis(await CommandBridge.analyzeBottleneck(sample));
  }, [intervalMs, markRecordingFull]);

  const start = useCallback(() => {
    if (stopTimerRef.current) return;
    setIsRunning(true);
    stopTimerRef.current = startPolling(sampleOnce, intervalMs, { keepWhileHidden: () => recordingRef.current });
  }, [intervalMs, sampleOnce]);

  const stop = useCallback(() => {
    stopTimerRef.current?.();
    stopTimerRef.current = null;
    setIsRunning(false);
  }, []);

  /** A recording left open by an earlier visit (or a failed stop) is picked up again. */
  const resumeOpenRecording = useCallback(() => {
    CommandBridge.isRecording()
      .then((recording) => {
        if (recording) markRecording(true);
      })
      // Unknown is shown as not recording; the next start says if one still runs.
      .catch(() => undefined);
  }, [markRecording]);

  useEffect(() => {
    start();
    resumeOpenRecording();
    return stop;
  }, [start, stop, resumeOpenRecording]);

  const startRecording = useCallback(async () => {
    const sessionId = await CommandBridge.startRecording();
    markRecording(true);
    return sessionId;
  }, [markRecording]);

  const stopRecording = useCallback(async () => {
    markRecording(false);
    try {
      return await CommandBridge.stopRecording();
    } catch (error) {
      // The back end keeps a recording it could not save, so a retry can save it.
      resumeOpenRecording();
      throw error;
    }
  }, [markRecording, resumeOpenRecording]);

  return {
    stats,
    analysis,
    history,
    samples,
    isRunning,
    isRecording,
    isRecordingFull,
    frameError,
    start,
    stop,
    startRecording,
    stopRecording,
  };
}
