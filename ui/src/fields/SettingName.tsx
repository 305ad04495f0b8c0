import { Fragment } from "react";

const CYRILLIC = /[А-Яа-яЁё]/;

/**
 * A setting's name that wraps only between words or after an underscore, so a long
 * command name breaks as "snd_menumusic_" / "volume", never inside a word.
 * A Russian name stays one text (the English mode translates whole texts).
 */
export function SettingName({ text }: { text: string }) {
  if (CYRILLIC.test(text) || !text.includes("_")) return <>{text}</>;
  const parts = text.split("_");
  return (
    <>
      {parts.map((part, index) => (
        <Fragment key={index}>
          {part}
          {index < parts.length - 1 && (
            <>
              _<wbr />
            </>
          )}
        </Fragment>
      ))}
    </>
  );
}
