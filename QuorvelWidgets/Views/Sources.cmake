# The view library's sources: theme, environment, drawing helpers, cards, charts and gauges.
target_sources(QuorvelViews PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BentoCardLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BentoCardLook.h
  ${CMAKE_CURRENT_LIST_DIR}/BentoGlowAccent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BentoGlowAccent.h
  ${CMAKE_CURRENT_LIST_DIR}/CardPresentation.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorScheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorScheme.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorSchemeSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorSchemeSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorThemeColors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorThemeColors.h
  ${CMAKE_CURRENT_LIST_DIR}/DesktopColorScheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopColorScheme.h
  ${CMAKE_CURRENT_LIST_DIR}/FitText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FitText.h
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentSurface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentSurface.h
  ${CMAKE_CURRENT_LIST_DIR}/PaintHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintHelpers.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelBentoCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelBentoCard.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelFont.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelTheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelTheme.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelThemedRoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelThemedRoot.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenDisplaySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenDisplaySource.h
  ${CMAKE_CURRENT_LIST_DIR}/Sparkline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sparkline.h
  ${CMAKE_CURRENT_LIST_DIR}/SparklineGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SparklineGeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/SpringAnimator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpringAnimator.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SymbolIcons.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemColors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemColors.h
  ${CMAKE_CURRENT_LIST_DIR}/ViewEnvironment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewEnvironment.h
)

# Symbol artwork drawn for this project (monochrome SVGs, tinted when drawn).
qt_add_resources(QuorvelViews quorvel_symbols
  PREFIX /quorvel/symbols
  BASE ${CMAKE_CURRENT_LIST_DIR}/icons
  FILES
    ${CMAKE_CURRENT_LIST_DIR}/icons/arrow.down.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/arrow.up.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/battery.0.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/battery.50.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/battery.100.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/bolt.fill.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/chevron.right.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/cpu.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/desktopcomputer.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/externaldrive.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/fan.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/gauge.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/globe.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/headphones.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/internaldrive.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/iphone.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/laptopcomputer.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/lock.shield.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/memorychip.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/network.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/sparkles.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/thermometer.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/trash.svg
    ${CMAKE_CURRENT_LIST_DIR}/icons/wifi.svg
)
