# A Steam install with the game and one profile, laid out as e2e/fixture_game.hpp lays it out,
# with configuration files of the sizes a played install has (invented content):
# 700 convars, 120 binds, 70 video settings, an 80-line autoexec and a 200-line config.cfg.
#   fixture_game HOME
fixture_game() {
  local steam="$1/.local/share/Steam"
  local game="$steam/steamapps/common/Counter-Strike Global Offensive"
  local cfg="$game/game/csgo/cfg" user="$steam/userdata/42/730/local/cfg"
  mkdir -p "$game/game/bin/linuxsteamrt64" "$cfg" "$user"
  : > "$game/game/bin/linuxsteamrt64/cs2"
  printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"apps"\n\t\t{\n\t\t\t"730"\t\t"35000000000"\n\t\t}\n\t}\n}\n' \
    "$steam" > "$steam/steamapps/libraryfolders.vdf"
  local crosshair='cl_crosshairstyle 4
cl_crosshairsize 2.5
cl_crosshairgap -2
cl_crosshairthickness 0.8
cl_crosshairdot 0
cl_crosshair_drawoutline 1
cl_crosshaircolor 5'
  awk -v crosshair="$crosshair" 'BEGIN {
    print "\"config\"\n{\n\t\"convars\"\n\t{"
    n = split(crosshair, lines, "\n")
    for (i = 1; i <= n; i++) { split(lines[i], kv, " "); printf "\t\t\"%s\"\t\t\"%s\"\n", kv[1], kv[2] }
    printf "\t\t\"sensitivity\"\t\t\"1.25\"\n\t\t\"zoom_sensitivity_ratio\"\t\t\"1.0\"\n"
    for (i = n + 3; i <= 700; i++) printf "\t\t\"cl_setting_%03d\"\t\t\"%d.%03d\"\n", i, i % 7, (i * 37) % 1000
    print "\t}\n}" }' > "$user/cs2_user_convars_0_slot0.vcfg"
  awk 'BEGIN {
    print "\"config\"\n{\n\t\"bindings\"\n\t{"
    split("MOUSE1 +attack MOUSE2 +attack2 W +forward S +back A +left D +right SPACE +jump CTRL +duck", b, " ")
    for (i = 1; i < 16; i += 2) printf "\t\t\"%s\"\t\t\"%s\"\n", b[i], b[i + 1]
    for (i = 9; i <= 120; i++) printf "\t\t\"KP_%03d\"\t\t\"slot%d; say_team fixture bind %d\"\n", i, i % 10, i
    print "\t}\n}" }' > "$user/cs2_user_keys_0_slot0.vcfg"
  awk 'BEGIN {
    print "\"video.cfg\"\n{"
    printf "\t\"setting.defaultres\"\t\t\"1920\"\n\t\"setting.defaultresheight\"\t\t\"1080\"\n"
    printf "\t\"setting.fullscreen\"\t\t\"1\"\n\t\"setting.mat_vsync\"\t\t\"0\"\n"
    for (i = 5; i <= 70; i++) printf "\t\"setting.fixture_option_%02d\"\t\t\"%d\"\n", i, i % 4
    print "}" }' > "$user/cs2_video.txt"
  awk -v crosshair="$crosshair" 'BEGIN {
    print "// autoexec"
    print crosshair
    for (i = 8; i <= 80; i++) printf "alias fixture_alias_%02d \"echo fixture line %d\"\n", i, i
  }' > "$cfg/autoexec.cfg"
  awk 'BEGIN {
    for (i = 1; i <= 120; i++) printf "bind \"KP_%03d\" \"slot%d\"\n", i, i % 10
    for (i = 121; i <= 200; i++) printf "cl_setting_%03d \"%d\"\n", i, i % 5
  }' > "$cfg/config.cfg"
}
