"""Our own full-colour pictures, painted from the palette's light values."""

import palette
from icons import MARK_DOT_ANGLE, MARK_GAP, OWN_NOTE, fmt, point


def _colours():
    return {name: value["light"] for name, value in palette.catalogue().items()}


def _mark(centre, radius, width, dot, colour):
    start, end = MARK_GAP[1], MARK_GAP[0] + 360
    sx, sy = point(start, radius, centre)
    ex, ey = point(end, radius, centre)
    dx, dy = point(MARK_DOT_ANGLE, radius, centre)
    return (f'  <path d="M{fmt(sx, sy)}A{fmt(radius, radius)} 0 1 1 {fmt(ex, ey)}" fill="none" stroke="{colour}" '
            f'stroke-width="{fmt(width)}" stroke-linecap="round" />\n'
            f'  <circle cx="{fmt(dx)}" cy="{fmt(dy)}" r="{fmt(dot)}" fill="{colour}" />\n')


def app_icon(c):
    return (OWN_NOTE + '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            '  <defs>\n'
            f'    <linearGradient id="body" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{c["Lumora500"]}" /><stop offset="1" stop-color="{c["Blue600"]}" />'
            '</linearGradient>\n'
            '    <radialGradient id="glow" cx="0.3" cy="0.22" r="0.7">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35" />'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0" /></radialGradient>\n'
            '  </defs>\n'
            '  <rect x="8" y="8" width="112" height="112" rx="28" fill="url(#body)" />\n'
            '  <rect x="8" y="8" width="112" height="112" rx="28" fill="url(#glow)" />\n'
            + _mark(64, 30, 11, 9, "#FFFFFF") + '</svg>\n')


def analytics_emblem(c):
    bars = "".join(
        f'  <rect x="{x}" y="{y}" width="3" height="{17 - y}" rx="1.5" fill="#FFFFFF" />\n'
        for x, y in ((6.5, 11), (10.5, 7.5), (14.5, 9.5)))
    return (OWN_NOTE + '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
            f'  <circle cx="12" cy="12" r="11" fill="{c["Blue600"]}" />\n' + bars
            + f'  <circle cx="18.5" cy="6.5" r="2" fill="{c["Green400"]}" />\n</svg>\n')


def error_report_emblem(c):
    return (OWN_NOTE + '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
            f'  <circle cx="12" cy="12" r="11" fill="{c["Lumora600"]}" />\n'
            '  <path d="M12 5.2l5.2 2v4.3c0 3.3-2.2 5.6-5.2 6.8-3-1.2-5.2-3.5-5.2-6.8V7.2z" fill="none" '
            'stroke="#FFFFFF" stroke-width="1.7" stroke-linejoin="round" />\n'
            '  <path d="M8.6 12h1.8l1.1-2.2 1.6 4.2 1.1-2h1.3" fill="none" stroke="#FFFFFF" stroke-width="1.5" '
            'stroke-linecap="round" stroke-linejoin="round" />\n</svg>\n')


def landscape(c):
    """Mountains, trees and the sun, filling a square like the app icon (8 units of margin)."""
    trees = "".join(
        f'  <path d="M{x} {y}l{w} {106 - y}h{-2 * w}z" fill="{c["Green500"]}" />\n'
        f'  <rect x="{x - 1.5}" y="104" width="3" height="5" rx="1.5" fill="{c["Brown950"]}" />\n'
        for x, y, w in ((91, 80, 6), (102, 70, 8), (113, 84, 5)))
    return (OWN_NOTE + '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            f'  <circle cx="94" cy="30" r="14" fill="{c["Orange300"]}" />\n'
            f'  <path d="M8 108L46 40l17 24 12-12 45 56z" fill="{c["NeutralBlue300"]}" />\n'
            f'  <path d="M46 40l-7.3 13 5.3-3 4 4 4.5-4 2.9 3.3z" fill="{c["NeutralBlue50"]}" />\n'
            f'  <path d="M22 108l36-38 18 16 12-8 32 30z" fill="{c["Blue400"]}" />\n'
            + trees
            + f'  <path d="M10 110h108" stroke="{c["NeutralBlue500"]}" stroke-width="4" stroke-linecap="round" />\n'
            '</svg>\n')


def onboarding_gradient(c):
    return (OWN_NOTE + '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="500" viewBox="0 0 800 500">\n'
            '  <defs>\n'
            f'    <linearGradient id="base" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{c["Blue950"]}" /><stop offset="0.55" stop-color="{c["Blue600"]}" />'
            f'<stop offset="1" stop-color="{c["Lumora500"]}" /></linearGradient>\n'
            f'    <radialGradient id="light" cx="0.78" cy="0.2" r="0.55">'
            f'<stop offset="0" stop-color="{c["Blue400"]}" stop-opacity="0.75" />'
            f'<stop offset="1" stop-color="{c["Blue400"]}" stop-opacity="0" /></radialGradient>\n'
            f'    <radialGradient id="warm" cx="0.15" cy="0.95" r="0.6">'
            f'<stop offset="0" stop-color="{c["Lumora600"]}" stop-opacity="0.6" />'
            f'<stop offset="1" stop-color="{c["Lumora600"]}" stop-opacity="0" /></radialGradient>\n'
            '  </defs>\n'
            '  <rect width="800" height="500" fill="url(#base)" />\n'
            '  <rect width="800" height="500" fill="url(#light)" />\n'
            '  <rect width="800" height="500" fill="url(#warm)" />\n</svg>\n')


def colour_pictures():
    c = _colours()
    return {
        "lumora-app-icon": app_icon(c),
        "matomo-logo": analytics_emblem(c),
        "sentry-logo": error_report_emblem(c),
        "mountains-trees-sun": landscape(c),
        "OnboardingGradient": onboarding_gradient(c),
    }
