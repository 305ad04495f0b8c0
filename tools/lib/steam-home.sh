# A player's home as a played install has it (invented content, no real account): Steam with the
# game and three profiles, each with its settings files at the sizes the game writes them
# (about 1,000 convars, 170 binds, 80 video settings), a localconfig.vdf of some 80
# kilobytes with the game's launch options, and the game's cfg folder with its shipped files
# and an autoexec. The profiles were written at different times, the newest first.
#   steam_home HOME
steam_home() {
  local steam="$1/.local/share/Steam"
  local game="$steam/steamapps/common/Counter-Strike Global Offensive"
  local cfg="$game/game/csgo/cfg"
  mkdir -p "$game/game/bin/linuxsteamrt64" "$cfg" "$steam/config"
  : > "$game/game/bin/linuxsteamrt64/cs2"
  printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"label"\t\t""\n\t\t"contentid"\t\t"4719305321829310472"\n\t\t"totalsize"\t\t"0"\n\t\t"apps"\n\t\t{\n\t\t\t"228980"\t\t"512000000"\n\t\t\t"730"\t\t"37420000000"\n\t\t}\n\t}\n}\n' \
    "$steam" > "$steam/steamapps/libraryfolders.vdf"
  local shipped
  for shipped in gamemode_casual gamemode_competitive gamemode_competitive2v2 gamemode_deathmatch gamemode_armsrace \
    gamemode_custom gamemode_training gamemode_cooperative gamemode_coopmission gamemode_retakecasual server \
    server_default skill1 skill2 skill3 skill4 skill5 user_keys_default machine_convars_default botprofile; do
    awk -v name="$shipped" 'BEGIN { printf "// %s\n", name; for (i = 1; i <= 60; i++) printf "mp_fixture_%s_%02d \"%d\"\n", name, i, i % 9 }' \
      > "$cfg/$shipped.cfg"
  done
  awk 'BEGIN {
    print "// autoexec"
    print "cl_crosshairstyle 4\ncl_crosshairsize 2\ncl_crosshairgap -3\ncl_crosshairthickness 1\ncl_crosshairdot 0"
    print "cl_crosshair_drawoutline 0\ncl_crosshaircolor 1\nsensitivity 1.1\nzoom_sensitivity_ratio 1.0"
    print "viewmodel_fov 68\nviewmodel_offset_x 2.5\nviewmodel_offset_y 0\nviewmodel_offset_z -1.5\ncl_hud_color 4"
    for (i = 15; i <= 90; i++) printf "alias \"fixture_alias_%02d\" \"echo line %d\"\n", i, i
    print "host_writeconfig" }' > "$cfg/autoexec.cfg"
  steam_profile "$steam/userdata/184203317" 1.1 4 "-novid -fullscreen +fps_max 400" 0
  steam_profile "$steam/userdata/92817366" 2.0 2 "-novid" 86400
  steam_profile "$steam/userdata/305511982" 0.85 5 "" 604800
}

# One profile's folder: USER_FOLDER SENSITIVITY CROSSHAIR_STYLE LAUNCH_OPTIONS AGE_SECONDS
steam_profile() {
  local user=$1 sensitivity=$2 style=$3 options=$4 age=$5
  local settings="$user/730/local/cfg"
  mkdir -p "$settings" "$user/config" "$user/7/remote"
  awk -v sens="$sensitivity" -v style="$style" 'BEGIN {
    print "\"config\"\n{\n\t\"convars\"\n\t{"
    n = split("cl_crosshairstyle " style " cl_crosshairsize 2.5 cl_crosshairgap -2 cl_crosshairthickness 0.8 " \
      "cl_crosshairdot 0 cl_crosshair_drawoutline 1 cl_crosshair_outlinethickness 1 cl_crosshaircolor 5 " \
      "cl_crosshaircolor_r 0 cl_crosshaircolor_g 255 cl_crosshaircolor_b 170 cl_crosshairalpha 255 " \
      "cl_crosshair_t 0 cl_crosshairgap_useweaponvalue 0 sensitivity " sens " zoom_sensitivity_ratio 1.0 " \
      "m_yaw 0.022 m_pitch 0.022 viewmodel_fov 68 viewmodel_offset_x 2.5 viewmodel_offset_y 0 " \
      "viewmodel_offset_z -1.5 viewmodel_presetpos 0 cl_hud_color 4 hud_scaling 0.85 cl_hud_radar_scale 1.15 " \
      "cl_radar_always_centered 0 cl_radar_scale 0.4 volume 0.35 snd_menumusic_volume 0 snd_roundend_volume 0 " \
      "snd_tensecondwarning_volume 0.2 fps_max 400 fps_max_ui 120 cl_showfps 0 r_fullscreen_gamma 2.2", kv, " ")
    for (i = 1; i < n; i += 2) printf "\t\t\"%s\"\t\t\"%s\"\n", kv[i], kv[i + 1]
    for (i = n / 2; i <= 1000; i++) printf "\t\t\"cl_fixture_setting_%04d\"\t\t\"%d.%06d\"\n", i, i % 7, (i * 7919) % 1000000
    print "\t}\n}" }' > "$settings/cs2_user_convars_0_slot0.vcfg"
  awk 'BEGIN {
    print "\"config\"\n{\n\t\"bindings\"\n\t{"
    n = split("MOUSE1 +attack MOUSE2 +attack2 MOUSE3 player_ping MOUSE4 +voicerecord MWHEELUP +jump " \
      "MWHEELDOWN +jump W +forward S +back A +left D +right SPACE +jump CTRL +duck SHIFT +sprint " \
      "E +use R +reload G drop Q lastinv F +lookatweapon B buymenu TAB +showscores ESCAPE cancelselect " \
      "1 slot1 2 slot2 3 slot3 4 slot4 5 slot5 X slot12 C slot10 Z slot11 V +radialradio Y messagemode " \
      "U messagemode2 M teammenu I show_loadout_toggle K +voicerecord", kv, " ")
    for (i = 1; i < n; i += 2) printf "\t\t\"%s\"\t\t\"%s\"\n", kv[i], kv[i + 1]
    for (i = n / 2; i <= 170; i++) printf "\t\t\"KP_%03d\"\t\t\"buy fixture_item_%d; slot%d\"\n", i, i, i % 10
    print "\t}\n}" }' > "$settings/cs2_user_keys_0_slot0.vcfg"
  awk 'BEGIN {
    print "\"video.cfg\"\n{"
    n = split("setting.defaultres 1920 setting.defaultresheight 1080 setting.refreshrate_numerator 240 " \
      "setting.refreshrate_denominator 1 setting.fullscreen 1 setting.coop_fullscreen 0 setting.nowindowborder 1 " \
      "setting.mat_vsync 0 setting.fullscreen_min_on_focus_loss 1 setting.high_dpi 0 setting.aspectratiomode 0 " \
      "setting.msaa_samples 4 setting.r_csgo_cmaa_enable 0 setting.videocfg_shadow_quality 2 " \
      "setting.videocfg_dynamic_shadows 1 setting.videocfg_texture_detail 1 setting.r_texturefilteringquality 3 " \
      "setting.shaderquality 0 setting.videocfg_particle_detail 0 setting.videocfg_ao_detail 0 " \
      "setting.videocfg_hdr_detail 3 setting.videocfg_fsr_detail 0 setting.r_low_latency 1", kv, " ")
    for (i = 1; i < n; i += 2) printf "\t\"%s\"\t\t\"%s\"\n", kv[i], kv[i + 1]
    for (i = n / 2; i <= 80; i++) printf "\t\"setting.fixture_option_%02d\"\t\t\"%d\"\n", i, i % 4
    print "}" }' > "$settings/cs2_video.txt"
  # localconfig.vdf: the game's launch options among a few hundred other apps' entries.
  awk -v options="$options" 'BEGIN {
    print "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n\t\t\t\t\"apps\"\n\t\t\t\t{"
    for (app = 10; app <= 3000; app += 10) {
      printf "\t\t\t\t\t\"%d\"\n\t\t\t\t\t{\n", (app == 730) ? 731 : app
      printf "\t\t\t\t\t\t\"LastPlayed\"\t\t\"%d\"\n\t\t\t\t\t\t\"Playtime\"\t\t\"%d\"\n", 1700000000 + app * 97, app % 977
      printf "\t\t\t\t\t\t\"cloud\"\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\"last_sync_state\"\t\t\"synchronized\"\n\t\t\t\t\t\t}\n"
      printf "\t\t\t\t\t\t\"autocloud\"\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\"lastlaunch\"\t\t\"%d\"\n\t\t\t\t\t\t\t\"lastexit\"\t\t\"%d\"\n\t\t\t\t\t\t}\n", 1700000000 + app, 1700003600 + app
      printf "\t\t\t\t\t}\n"
    }
    printf "\t\t\t\t\t\"730\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"LastPlayed\"\t\t\"1765900000\"\n\t\t\t\t\t\t\"Playtime\"\t\t\"187230\"\n"
    printf "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"%s\"\n\t\t\t\t\t}\n", options
    print "\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}" }' > "$user/config/localconfig.vdf"
  printf '"UserRoamingConfigStore"\n{\n\t"Software"\n\t{\n\t\t"Valve"\n\t\t{\n\t\t\t"Steam"\n\t\t\t{\n\t\t\t\t"SurveyDate"\t\t"2025-11-02"\n\t\t\t}\n\t\t}\n\t}\n}\n' \
    > "$user/7/remote/sharedconfig.vdf"
  local when
  when=$(date -d "@$(($(date +%s) - age))" +%Y%m%d%H%M.%S)
  touch -t "$when" "$settings"/*
}
