#pragma once
// Les textes anglais standard de Qt (boutons standard, menus contextuels des zones de
// texte, boîtes de dialogue des fichiers et d'impression) qu'une fenêtre montre encore : légendes,
// titres, infobulles, onglets, listes, en-têtes et actions de la fenêtre et de tout ce
// qu'elle contient. Chaque texte trouvé est rendu sous la forme « objet : texte ».

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include <memory>

// Les textes de Qt en anglais, sans « & » ni « : » final.
inline const QStringList& TextesStandardAnglais()
{
    static const QStringList textes = {
        QStringLiteral("OK"), // gardé ci-dessous : « OK » se dit aussi en français
        QStringLiteral("Cancel"), QStringLiteral("Close"), QStringLiteral("Apply"), QStringLiteral("Save"),
        QStringLiteral("Open"), QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Help"),
        QStringLiteral("Reset"), QStringLiteral("Discard"), QStringLiteral("Abort"), QStringLiteral("Retry"),
        QStringLiteral("Ignore"), QStringLiteral("Save All"), QStringLiteral("Yes to All"),
        QStringLiteral("No to All"), QStringLiteral("Restore Defaults"), QStringLiteral("Don't Save"),
        QStringLiteral("Close without Saving"), QStringLiteral("Undo"), QStringLiteral("Redo"),
        QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Delete"),
        QStringLiteral("Select All"), QStringLiteral("Look in"), QStringLiteral("File name"),
        QStringLiteral("Files of type"), QStringLiteral("Back"), QStringLiteral("Forward"),
        QStringLiteral("Parent Directory"), QStringLiteral("Create New Folder"), QStringLiteral("List View"),
        QStringLiteral("Detail View"), QStringLiteral("Name"), QStringLiteral("Size"),
        QStringLiteral("Date Modified"), QStringLiteral("Print"),
        // La boîte d'impression et les propriétés de l'imprimante.
        QStringLiteral("Printer Properties"), QStringLiteral("Advanced"), QStringLiteral("Double Sided Printing"),
        QStringLiteral("Off"), QStringLiteral("Long side binding"), QStringLiteral("Short side binding"),
        QStringLiteral("There are conflicts in some options. Please fix them."), QStringLiteral("Properties"),
        QStringLiteral("Printer"), QStringLiteral("Location"), QStringLiteral("Output file"),
        QStringLiteral("Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
                       "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."),
    };
    return textes;
}

// Le texte est-il un texte standard anglais de Qt (mnémonique, raccourci et « : » final
// ôtés) ?
inline bool EstTexteAnglais(QString texte)
{
    texte.remove(QLatin1Char('&'));
    texte = texte.section(QLatin1Char('\t'), 0, 0).trimmed();
    if (texte.endsWith(QLatin1Char(':')))
        texte.chop(1);
    texte = texte.trimmed();
    return texte != QStringLiteral("OK") && TextesStandardAnglais().contains(texte);
}

// Le texte est-il le nom anglais d'un contrôle de la maquette resté en légende
// (« Label1 », « Text4 », « Command3 »…) ?
inline bool EstNomMaquette(const QString& texte)
{
    static const QRegularExpression nom(
        QStringLiteral("^(Label|Text|Command|Option|Check|Combo|Frame|Form|Picture|List|Image|HScroll|VScroll)\\d+$"));
    return nom.match(texte.trimmed()).hasMatch();
}

// Les textes anglais de la fenêtre et de ce qu'elle contient ; un nom de contrôle de la
// maquette compte là où il se voit.
inline QStringList TextesAnglais(const QWidget& racine)
{
    QStringList trouvés;
    const QWidget* courant = &racine;
    auto note = [&](const QObject* o, const QString& texte) {
        if (EstTexteAnglais(texte) || (EstNomMaquette(texte) && courant->isVisibleTo(&racine)))
            trouvés << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName())
                           + QStringLiteral(" : ") + texte;
    };
    QList<const QWidget*> widgets{&racine};
    for (const QWidget* w : racine.findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        courant = w;
        note(w, w->toolTip());
        if (w->isWindow())
            note(w, w->windowTitle());
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            note(b, b->text());
        if (auto* l = qobject_cast<const QLabel*>(w))
            note(l, l->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            note(g, g->title());
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            note(e, e->placeholderText());
        if (auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                note(t, t->tabText(i));
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                note(c, c->itemText(i));
        if (auto* t = qobject_cast<const QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (const QTableWidgetItem* h = t->horizontalHeaderItem(i))
                    note(t, h->text());
        if (auto* t = qobject_cast<const QTreeWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                note(t, t->headerItem()->text(i));
        for (const QAction* a : w->actions())
            note(w, a->text());
    }
    return trouvés;
}

// Les textes anglais du menu contextuel standard d'une zone de texte (boîte d'une ligne,
// zone de plusieurs lignes).
template <class Zone>
QStringList TextesAnglaisMenuContextuel(Zone& zone)
{
    QStringList trouvés;
    std::unique_ptr<QMenu> menu(zone.createStandardContextMenu());
    for (const QAction* a : menu->actions())
        if (EstTexteAnglais(a->text()))
            trouvés << QStringLiteral("menu de ") + zone.objectName() + QStringLiteral(" : ") + a->text();
    return trouvés;
}
