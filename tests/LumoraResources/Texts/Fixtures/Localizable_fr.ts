<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <source>aboutButton</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>accessibilitySearching</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>labelXoverY</source>
        <translation>%@ sur %@</translation>
    </message>
    <message>
        <source>menuQuit</source>
        <translation>Quitter %@</translation>
    </message>
    <message>
        <source>onboardingAdvancedSettingsDriveTitle</source>
        <translation>Configurer la synchronisation de ce Lumora</translation>
    </message>
    <message>
        <source>faqUrl</source>
        <translation>https://aide.lumora.example/fr/support/faq/admin2/lumora</translation>
    </message>
    <message>
        <source>helpUrl</source>
        <translation>http://aide.lumora.example/fr/support</translation>
    </message>
    <message>
        <source>downloadAppUrl</source>
        <translation>page de téléchargement</translation>
    </message>
    <message numerus="yes">
        <source>informationBlockSynchroErrorTitle</source>
        <translation>
            <numerusform>%n erreur de synchronisation</numerusform>
            <numerusform>%n erreurs de synchronisation</numerusform>
        </translation>
    </message>
</context>
</TS>
