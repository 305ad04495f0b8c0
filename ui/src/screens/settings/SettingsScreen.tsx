import { useEffect, useRef } from "react";
import { useTranslation } from "react-i18next";
import { LoadingBlock } from "../../notices/LoadingBlock";
import { useShownAfterFirstFrame } from "../../platform/useAfterFirstPaint";
import { useCs2Detection } from "../../stores/hooks/useCs2Detection";
import { AboutCard } from "./AboutCard";
import { AppearanceCard } from "./AppearanceCard";
import { BackupsCard } from "./BackupsCard";
import { DetectionCard } from "./DetectionCard";
import { LanguageCard } from "./LanguageCard";
import { LaunchOptionsPanel } from "./LaunchOptionsPanel";

/** The application's own choices, game detection, launch options, backups and About. */
export function SettingsScreen() {
  const { t } = useTranslation();
  const { detection, loading, refresh } = useCs2Detection();
  const pageRef = useRef<HTMLDivElement>(null);
  // The heading comes in the click's own frame; on the first visit the cards come in the next.
  const cardsShown = useShownAfterFirstFrame("settings");

  useEffect(() => {
    pageRef.current?.animate?.([{ opacity: 0 }, { opacity: 1 }], { duration: 200, easing: "ease-out" });
  }, []);

  return (
    <div ref={pageRef}>
      <h1 className="text-2xl font-semibold">{t("settings.title")}</h1>
      {cardsShown ? (
        <div className="mt-6 max-w-[672px] space-y-5">
          <LanguageCard />
          <AppearanceCard />
          <DetectionCard detection={detection} loading={loading} onRefresh={() => void refresh()} />
          <LaunchOptionsPanel />
          <BackupsCard detection={detection} />
          <AboutCard />
        </div>
      ) : (
        <LoadingBlock className="mt-6 max-w-[672px]" />
      )}
    </div>
  );
}
