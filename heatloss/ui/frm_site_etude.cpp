/*
 * Shows the site rows of the heat-loss sheet in a dialog and sends each change back through the
 * site rules. A pick in a list, or a number accepted by one of the boxes, first selects the
 * matching cell in the sheet, then calls the shared rule function with a freshly built set of
 * services. The dialog then rereads the sheet, so it shows what the rules kept rather than what
 * the user asked for. The lists depend on one another: departments are read for the sheet's
 * region, and communes for its region and department. The "Fermer" button finishes pending
 * entries, whereas Escape and the close box drop them.
 */
#include "heatloss/ui/frm_site_etude.h"

#include "core/drapeaux_traitement.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/liste_au_clavier.h"
#include "heatloss/champs_site.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/meteo.h"
#include "heatloss/services_site.h"
#include "heatloss/site.h"
#include "heatloss/ui/frm_distance_mer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace DispositionPertes;

namespace {

// Remplit une liste sans choix de l'utilisateur : la valeur de la feuille y est
// sélectionnée, ou montrée en grisé quand la liste ne la contient pas.
void remplit(QComboBox* liste, const QStringList& noms, const QString& valeur)
{
    // Emptying, filling and selecting all change the current index; blocking the signals keeps
    // anything connected to the list from reacting to these intermediate states.
    const QSignalBlocker bloque(liste);
    liste->clear();
    liste->addItems(noms);
    const QString v = valeur.trimmed();
    // The index is set explicitly because adding items to an empty combo box can select the first
    // one. A value missing from the names gives -1, and the placeholder set just below then shows
    // it.
    liste->setCurrentIndex(v.isEmpty() ? -1 : int(liste->findText(valeur)));
    liste->setPlaceholderText(v);
}

// Ce que « Commune choisie : » dit : la commune dont le site tient le code postal et la
// position, celle que la liste montre sans eux, ou aucune (un autre département vient
// d'être choisi).
QString TexteCommuneChoisie(const ÉtudeDéperditions& déperditions)
{
    const DonnéesSiteLues d = LitDonnéesSite(déperditions);
    // The four arguments go into a single arg() call, so a "%" inside a commune name is not taken
    // for a placeholder. The latitude always carries a fixed "N", while TexteLongitude writes the
    // whole longitude part.
    if (PositionDonnée(d))
        return QStringLiteral("%1, code postal %2, latitude %3° N, longitude %4")
            .arg(d.nom, d.codePostal, d.latitude, TexteLongitude(ValeurNumérique(d.longitude)));
    const QString commune = déperditions.commune().trimmed();
    if (commune.isEmpty())
        return QStringLiteral("aucune");
    return QStringLiteral("%1, code postal et position inconnus : choisissez de nouveau la commune dans la liste")
        .arg(commune);
}

} // namespace

// The widgets and number boxes must exist before the refresh calls at the end. Regions are loaded
// first, then departments, then communes, each from what the sheet already holds. Only a failure
// to read the regions is reported here; the other two lists are filled silently.
Frm_SiteEtude::Frm_SiteEtude(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux, Messages& messages,
                             std::function<void()> recalculeLocal, QWidget* parent)
    : QDialog(parent)
    , m_déperditions(déperditions)
    , m_feuille(déperditions.FeuilleDéperditions())
    , m_drapeaux(drapeaux)
    , m_messages(messages)
    , m_recalculeLocal(std::move(recalculeLocal))
{
    setObjectName(QStringLiteral("Frm_SiteEtude"));
    setWindowTitle(QStringLiteral(" Vestrane : Site de l'étude."));
    setModal(true);
    DonneGenre(*this, {CadreFenêtre::DialogueFixe});

    m_régions = new QComboBox(this);
    m_régions->setObjectName(QStringLiteral("Régions"));
    m_départements = new QComboBox(this);
    m_départements->setObjectName(QStringLiteral("Départements"));
    m_communes = new QComboBox(this);
    m_communes->setObjectName(QStringLiteral("Communes"));
    // Les lettres tapées cherchent dans la liste ; seuls Entrée, Tab ou un clic choisissent.
    for (QComboBox* liste : {m_régions, m_départements, m_communes}) {
        liste->setMinimumContentsLength(32);
        liste->setMaxVisibleItems(20);
        ListeAuClavier::Pose(*liste);
    }
    m_altitude = new QLineEdit(this);
    m_altitude->setObjectName(QStringLiteral("Altitude"));
    m_altitude->setToolTip(QStringLiteral("Altitude du site ; Entrée, ou la boîte quittée, recalcule la température "
                                          "extérieure corrigée."));
    m_température = new QLineEdit(this);
    m_température->setObjectName(QStringLiteral("Température"));
    m_température->setToolTip(QStringLiteral("Température extérieure de base corrigée ; Entrée, ou la boîte quittée, la "
                                             "valide."));
    // Le nombre tapé compte dès que la saisie se termine, de quelque façon que ce soit
    // (Échap mis à part) ; un texte refusé est dit, la boîte reprend la valeur de l'étude.
    auto* altitude = new BoîteNombre(*m_altitude, ChampsSite::Altitude(), m_messages, TitreMessagesSite);
    // The two callbacks tie the box to the study: one supplies the text to go back to, the other
    // receives a number once it is accepted.
    altitude->gardée = [this] { return m_déperditions.altitude().trimmed(); };
    altitude->validée = [this](const QString& t) { valideAltitude(t); };
    auto* température =
        new BoîteNombre(*m_température, ChampsSite::TempératureExtérieure(), m_messages, TitreMessagesSite);
    température->gardée = [this] { return m_déperditions.températureExtérieure().trimmed(); };
    température->validée = [this](const QString& t) { valideTempérature(t); };
    m_données = new QLabel(this);
    m_données->setObjectName(QStringLiteral("DonnéesCommune"));

    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Région :"), m_régions);
    formulaire->addRow(QStringLiteral("Département :"), m_départements);
    formulaire->addRow(QStringLiteral("Commune :"), m_communes);
    formulaire->addRow(QStringLiteral("Altitude (m) :"), m_altitude);
    formulaire->addRow(QStringLiteral("Température extérieure corrigée :"), m_température);
    formulaire->addRow(QStringLiteral("Commune choisie :"), m_données);

    auto* sources = new QLabel(
        QStringLiteral("Communes, codes postaux, positions et altitudes : découpage administratif de la France "
                       "(etalab, licence MIT) et GeoNames (geonames.org, licence CC BY 4.0). Températures de base : "
                       "NF P 52-612/CN, tableau D.1a."),
        this);
    sources->setWordWrap(true);
    QFont petite = sources->font();
    petite.setPointSizeF(petite.pointSizeF() * 0.85);
    sources->setFont(petite);

    // Le bouton porte son texte français, que les traductions de Qt soient là ou non.
    auto* boutons = new QDialogButtonBox(this);
    boutons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole);
    // Entrée valide une boîte, elle ne ferme pas la fenêtre.
    for (QAbstractButton* b : boutons->buttons())
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            // Push buttons in a QDialog are auto-default unless told otherwise, so Enter typed in
            // a number box would also press this one.
            p->setAutoDefault(false);
            p->setDefault(false);
        }
    // Connected to ferme() and not to reject(), which would discard a number still being typed.
    connect(boutons, &QDialogButtonBox::rejected, this, &Frm_SiteEtude::ferme);

    auto* mise = new QVBoxLayout(this);
    mise->addLayout(formulaire);
    mise->addWidget(sources);
    mise->addWidget(boutons);

    // The activated signal comes only from a user's choice, so the index changes made while
    // refreshing the lists never call choisit() again.
    connect(m_régions, &QComboBox::activated, this,
            [this](int i) { choisit(LigneRégion, m_régions->itemText(i)); });
    connect(m_départements, &QComboBox::activated, this,
            [this](int i) { choisit(LigneDépartement, m_départements->itemText(i)); });
    connect(m_communes, &QComboBox::activated, this,
            [this](int i) { choisit(LigneCommune, m_communes->itemText(i)); });

    QStringList régions;
    QString erreur;
    if (!Météo::ListeRégions(&régions, &erreur))
        m_messages.information(erreur, IcôneMessage::Critique, TitreMessagesSite);
    remplit(m_régions, régions, m_déperditions.région());
    actualiseDépartements(false);
    actualiseCommunes(false);
    actualiseValeurs();
}

void Frm_SiteEtude::actualiseDépartements(bool signale)
{
    QStringList noms;
    QString erreur;
    const QString région = m_déperditions.région();
    // With a blank region nothing is read and the list ends up empty. The signale flag is tested
    // last, so the names are read even when a failure is to stay silent.
    if (!région.trimmed().isEmpty() && !Météo::ListeDépartements(région, &noms, &erreur) && signale)
        m_messages.information(erreur, IcôneMessage::Critique, TitreMessagesSite);
    remplit(m_départements, noms, m_déperditions.département());
}

void Frm_SiteEtude::actualiseCommunes(bool signale)
{
    QStringList noms;
    QString erreur;
    const QString région = m_déperditions.région();
    const QString département = m_déperditions.département();
    // Both names are needed to read the communes; if either is blank, the list is emptied without
    // an error.
    if (!région.trimmed().isEmpty() && !département.trimmed().isEmpty()
        && !Météo::ListeCommunes(région, département, &noms, &erreur) && signale)
        m_messages.information(erreur, IcôneMessage::Critique, TitreMessagesSite);
    remplit(m_communes, noms, m_déperditions.commune());
}

// Realigns the controls with the sheet without reloading any names. After a refused choice, this
// puts a list back on the value the sheet still holds.
void Frm_SiteEtude::actualiseValeurs()
{
    for (QComboBox* liste : {m_régions, m_départements, m_communes}) {
        const QSignalBlocker bloque(liste);
        const int ligne = liste == m_régions ? LigneRégion : (liste == m_départements ? LigneDépartement : LigneCommune);
        const QString valeur = m_feuille.texte(ligne, DernièreColonneValeur).trimmed();
        liste->setCurrentIndex(valeur.isEmpty() ? -1 : int(liste->findText(valeur)));
        liste->setPlaceholderText(valeur);
    }
    // The result of De() is used without a test, which relies on the constructor having attached a
    // number box to both fields.
    BoîteNombre::De(m_altitude)->montre(m_déperditions.altitude().trimmed());
    BoîteNombre::De(m_température)->montre(m_déperditions.températureExtérieure().trimmed());
    m_données->setText(TexteCommuneChoisie(m_déperditions));
    // La fenêtre, de taille fixe une fois montrée, s'élargit à la commune choisie quand son
    // nom est long : le texte se lit entier.
    if (layout() && minimumSize() == maximumSize()) {
        // The layout is activated first so that its minimum size accounts for the new text. The
        // window only grows: at 500 by 300 with a minimum of 620 by 280, it becomes 620 by 300.
        layout()->activate();
        const QSize voulue = size().expandedTo(layout()->minimumSize());
        if (voulue != size())
            setFixedSize(voulue);
    }
}

// Built again for each operation, so a recalculation of all rooms connected after construction is
// included. The caller's distance question must stay alive while the services are in use.
ServicesSite Frm_SiteEtude::services(Demande<QString>& distance)
{
    return {m_messages, distance, m_recalculeLocal, m_recalculeToutesPièces};
}

void Frm_SiteEtude::choisit(int ligne, const QString& choix)
{
    DemandeDistanceMerQt distance(m_messages, this);
    ServicesSite site = services(distance);
    // ChoixSite is not given the row, so the current cell has to be set before the call.
    m_feuille.fixeCellule(ligne, PremièreColonneValeur);
    if (ChoixSite(m_déperditions, m_drapeaux, choix, site) == IssueChoixSite::Fait) {
        if (ligne == LigneRégion)
            actualiseDépartements(true);
        // A new region refreshes both lists below it, a new department only the communes, and a
        // commune neither. Read failures for communes are reported only after a department choice.
        if (ligne == LigneRégion || ligne == LigneDépartement)
            actualiseCommunes(ligne == LigneDépartement);
    }
    actualiseValeurs();
}

void Frm_SiteEtude::valideAltitude(const QString& texte)
{
    DemandeDistanceMerQt distance(m_messages, this);
    ServicesSite site = services(distance);
    m_feuille.fixeCellule(LigneAltitude, PremièreColonneValeur);
    ValideAltitude(m_déperditions, m_drapeaux, texte, site);
    // Refreshes everything, not just the altitude, since the rules may also have changed the
    // corrected temperature.
    actualiseValeurs();
}

void Frm_SiteEtude::valideTempérature(const QString& texte)
{
    DemandeDistanceMerQt distance(m_messages, this);
    ServicesSite site = services(distance);
    m_feuille.fixeCellule(LigneTempératureExt, PremièreColonneValeur);
    ValideTempératureExtérieure(m_déperditions, m_drapeaux, texte, site);
    actualiseValeurs();
}

void Frm_SiteEtude::ferme()
{
    // An entry that cannot be finished keeps the dialog open.
    if (BoîteNombre::TermineToutes(*this))
        accept();
}

void Frm_SiteEtude::abandonneLesSaisies()
{
    // Boxes not being edited are left alone, so calling this twice in a row does no harm.
    for (QLineEdit* boîte : {m_altitude, m_température})
        if (BoîteNombre* b = BoîteNombre::De(boîte); b && b->enSaisie())
            b->abandonne();
}

void Frm_SiteEtude::reject()
{
    // Un nombre tapé sans être validé n'est jamais pris en fermant : ni la boîte qui perd le
    // focus en se cachant, ni la fenêtre ne le valident.
    abandonneLesSaisies();
    QDialog::reject();
}

void Frm_SiteEtude::closeEvent(QCloseEvent* e)
{
    // La case de fermeture comme Échap.
    abandonneLesSaisies();
    // For a visible dialog, the base class calls reject() from here, so the entries pass through
    // abandonneLesSaisies() a second time, with nothing left to drop.
    QDialog::closeEvent(e);
}
