#include "launcher/ui/fenetre_lanceur.h"

#include "core/dossier_programme.h"
#include "core/messages.h"
#include "core/question_fusion.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/titre_fenetre.h"
#include "launcher/couleur_interface.h"
#include "launcher/disposition_lanceur.h"
#include "launcher/fusion_registre.h"
#include "launcher/tuiles.h"
#include "launcher/ui/images_lanceur.h"
#include "launcher/ui/page_applications.h"
#include "launcher/ui/page_dossiers.h"
#include "launcher/ui/page_references.h"
#include "launcher/ui/twips.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

// Le contrôle d'onglets : la barre des onglets, les pages, et sous elles le fond clair.
class ZoneOnglets : public QWidget {
public:
    using QWidget::QWidget;
    QRect fond; // en pixels

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(fond, QColor(0xFF, 0xE0, 0xC0)); // &H00C0E0FF&
    }
};

namespace {

// Ce que le cadre d'une fenêtre ajoute à sa zone cliente, en twips : la disposition
// compte sur la taille de la fenêtre avec son cadre.
constexpr int CadreLargeur = 90;
constexpr int CadreHauteur = 440;
// Ce que le cadre et les marges de la zone d'aide prennent sur sa largeur, en pixels.
constexpr int MargesZoneAide = 14;

const QString TitreFenêtre =
    QStringLiteral("Vestrane 2022. Calcul et mise au point des installations de chauffage à eau chaude.");

} // namespace

Frm_Lanceur::Frm_Lanceur(const ServicesLanceur& services, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    setWindowTitle(TitreFenêtre);
    setWindowIcon(IcôneVestrane());
    // Une police aux mesures de celle des fenêtres d'origine : les places en twips lui
    // conviennent.
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPointSizeF(8.25);
    setFont(police);

    // La zone d'aide : ses lignes trop longues passent à la ligne, et sa hauteur compte
    // les lignes affichées ; rien ne défile.
    m_aide = new QPlainTextEdit(this);
    m_aide->setReadOnly(true);
    m_aide->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_aide->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_aide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_aide->setPlainText(QStringLiteral("Aide \n"));

    m_zoneOnglets = new ZoneOnglets(this);
    m_applications = new PageApplications(m_zoneOnglets);
    m_dossiers = new PageDossiers(
        OuvertureÉtude{m_services.ouvreur, m_services.lanceur, m_services.dossierExécutables, m_services.messages},
        m_zoneOnglets);
    m_références = new PageReferences(m_registre, m_services.messages, m_zoneOnglets);
    m_barre = new QTabBar(m_zoneOnglets);
    m_barre->addTab(QStringLiteral("Applications"));
    m_barre->addTab(QStringLiteral("Dossiers d'études"));
    m_barre->addTab(QStringLiteral("Références dossiers d'études"));
    m_barre->setExpanding(true);

    // Les survols : le fond et le pourtour des pages, la barre des onglets.
    for (QWidget* w : {static_cast<QWidget*>(m_zoneOnglets), static_cast<QWidget*>(m_applications),
                       static_cast<QWidget*>(m_dossiers), static_cast<QWidget*>(m_références),
                       static_cast<QWidget*>(m_barre)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(m_applications, &PageApplications::tuileSurvolee, this, &Frm_Lanceur::survoleTuile);
    connect(m_applications, &PageApplications::tuileCliquee, this, &Frm_Lanceur::cliqueTuile);
    connect(m_applications, &PageApplications::cadreLieesSurvole, this,
            [this] { survole(ZoneSurvol::CadreApplicationsLiées); });
    connect(m_dossiers, &PageDossiers::initialiserDemande, this, &Frm_Lanceur::initialise);
    connect(m_références, &PageReferences::changementValide, this, [this] {
        m_registreÀÉcrire = true;
        m_questionAnnulée = false;
        enregistreRegistre();
    });
    connect(m_barre, &QTabBar::currentChanged, this, &Frm_Lanceur::entreOnglet);
    m_relectureActivation = new QTimer(this);
    m_relectureActivation->setSingleShot(true);
    connect(m_relectureActivation, &QTimer::timeout, this, &Frm_Lanceur::relisAprèsActivation);

    m_dossiers->hide();
    m_références->hide();

    // Ctrl + Tab passe à l'onglet suivant, Ctrl + Majuscule + Tab au précédent (Ctrl + Page
    // suivante et Ctrl + Page précédente aussi), de n'importe quel contrôle de la fenêtre.
    const auto raccourci = [this](QKeySequence touches, int pas) {
        auto* r = new QShortcut(touches, this);
        r->setContext(Qt::WindowShortcut);
        connect(r, &QShortcut::activated, this, [this, pas] {
            const int n = m_barre->count();
            m_barre->setCurrentIndex((m_barre->currentIndex() + pas + n) % n);
        });
    };
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    raccourci(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    raccourci(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    // L'ordre du clavier : la barre des onglets, les contrôles de la page montrée (ceux des
    // pages cachées sont sautés), puis la zone d'aide.
    QList<QWidget*> ordre{m_barre};
    ordre << m_applications->ordreClavier() << m_dossiers->ordreClavier() << m_références->ordreClavier() << m_aide;
    for (qsizetype i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);

    // Le registre et le navigateur d'abord, puis la première disposition.
    initialise();
    // La fenêtre assez large pour que sa barre écrive son long titre entier, au départ et
    // quand on la rétrécit ; ce qu'elle gagne va aux pages et à la zone d'aide.
    setMinimumWidth(LargeurTitreEntier(*this));
    resize(std::max(LargeurDépart, minimumWidth()), HauteurDépart);
    // La fenêtre du programme, centrée sur l'écran à sa première ouverture.
    DonneGenre(*this, {CadreFenêtre::Principale, OuvertureFenêtre::CentréePremièreFois});
    appliqueRedimensionnement();
}

QWidget* Frm_Lanceur::onglets() const
{
    return m_zoneOnglets;
}

QString Frm_Lanceur::cheminRegistre() const
{
    return DossierProgramme::chemin(QStringLiteral("\\") + FichierRegistreÉtudes);
}

void Frm_Lanceur::initialise()
{
    // Un changement validé qui n'a pas pu être écrit l'est d'abord ; il n'est perdu par la
    // relecture qu'après une question.
    if (m_registreÀÉcrire && !m_registreNonLu && !enregistreRegistre()
        && m_services.messages.affiche(
               QStringLiteral("Le registre des études n'a pas pu être enregistré.\nLe relire quand même ? Les "
                              "changements du registre qui n'ont pas pu être enregistrés seront perdus."),
               BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Question, TitreLanceur)
            != RéponseMessage::Oui)
        return;
    QString erreur;
    m_registreNonLu = !m_fichierRegistre.lit(m_registre, cheminRegistre(), &erreur);
    m_registreÀÉcrire = false;
    QString avis;
    if (m_registreNonLu) {
        avis = QStringLiteral("Le registre des études n'a pas pu être lu : %1\n\nLe fichier est gardé tel quel : le "
                              "lanceur ne l'enregistrera pas, et le registre ne peut pas être modifié tant que ce "
                              "fichier ne se lit pas. Une fois le fichier réparé, le bouton « Initialiser » de "
                              "l'onglet « Dossiers d'études » le relit.")
                   .arg(erreur);
        m_services.messages.information(avis, IcôneMessage::Exclamation, TitreLanceur);
    }
    m_référencesEnDouble = RéférencesEnDouble(m_registre.études());
    m_références->fixeRegistreIllisible(avis);
    m_références->fixeCouleurGrille(m_couleur);
    m_références->registreRechargé();
    m_dossiers->placeAuDémarrage();
}

FichierRegistre::Accord Frm_Lanceur::accordeRegistre(bool écrire, QString* erreur)
{
    // Un texte changé ici et par un autre lanceur, une étude modifiée d'un côté et supprimée
    // de l'autre : la question de tous les fichiers partagés, qui nomme l'étude telle que les
    // deux lanceurs l'avaient lue et les deux textes ; la réponse par défaut ne supprime rien.
    MotsConflit mots;
    mots.titre = TitreLanceur;
    mots.féminin = true;
    mots.enregistrement = [this](const ConflitPartagé& c) {
        QStringList étude = m_fichierRegistre.étudeDeBase(c.clé);
        if (RegistreÉtudes::Blanche(étude))
            étude = c.enregistrementIci.isEmpty() ? c.enregistrementAilleurs : c.enregistrementIci;
        return QStringLiteral("L'étude « %1 »").arg(RegistreÉtudes::NomÉtude(étude));
    };
    mots.champ = [](const ConflitPartagé& c) { return RegistreÉtudes::NomTexte(c.champ); };
    // Un texte changé des deux côtés se demande avec « Annuler » par défaut : ni le texte
    // d'ici ni celui de l'autre lanceur ne sont perdus, rien n'est écrit et la case reste à
    // valider.
    const FichierRegistre::Accord accord = m_fichierRegistre.accorde(
        m_registre, écrire, erreur,
        écrire ? QuestionConflitOuRenonceParMessages(m_services.messages, mots)
               : FichierPartagé::RéponseConflitOuRenonce());
    if (accord.grilleChangée)
        m_références->registreAccordé();
    if (écrire || accord.grilleChangée)
        ditRéférencesEnDouble();
    return accord;
}

void Frm_Lanceur::ditRéférencesEnDouble()
{
    // Deux études de même référence (tapées dans deux lanceurs, ou deux fois ici) : toutes
    // deux gardées, et dites une fois, quand la seconde arrive.
    const QList<QStringList> études = m_registre.études();
    const QStringList doubles = RéférencesEnDouble(études);
    QStringList nouvelles;
    for (const QString& r : doubles)
        if (!m_référencesEnDouble.contains(r, Qt::CaseInsensitive))
            nouvelles << r;
    m_référencesEnDouble = doubles;
    for (const QString& référence : nouvelles) {
        QStringList noms;
        for (const QStringList& é : études)
            if (é.value(0).trimmed().compare(référence, Qt::CaseInsensitive) == 0)
                noms << QStringLiteral("« %1 »").arg(RegistreÉtudes::NomÉtude(é));
        m_services.messages.information(
            QStringLiteral("%1 études du registre ont la référence « %2 » :\n%3\n\nToutes sont gardées. Si ce ne "
                           "sont pas les mêmes études, changez la référence de l'une d'elles.")
                .arg(noms.size() == 2 ? QStringLiteral("Deux") : QString::number(noms.size()), référence,
                     noms.join(u'\n')),
            IcôneMessage::Exclamation, TitreLanceur);
    }
}

bool Frm_Lanceur::enregistreRegistre()
{
    if (m_registreNonLu)
        return true;
    QString erreur;
    const FichierRegistre::Accord accord = accordeRegistre(true, &erreur);
    m_questionAnnulée = accord.renoncé;
    if (accord.réussi) {
        m_registreÀÉcrire = false;
        m_échecDit = false;
        return true;
    }
    // Renoncé à la question : rien d'écrit, ce qui a été tapé reste dans la grille, à valider
    // encore ou à enregistrer à la fermeture.
    if (accord.renoncé)
        return false;
    if (!m_échecDit)
        m_services.messages.information(
            QStringLiteral("Le registre des études n'a pas pu être enregistré.\n%1\nCe qui a été tapé reste dans la "
                           "grille : le lanceur l'enregistrera à la prochaine case validée, et ne se fermera pas sans "
                           "demander.")
                .arg(erreur),
            IcôneMessage::Exclamation, TitreLanceur);
    m_échecDit = true;
    return false;
}

int Frm_Lanceur::hauteurTexteAide(const QString& texte) const
{
    // Une ligne de texte par ligne du texte, et une de plus chaque fois qu'une ligne trop
    // longue pour la largeur de la zone d'aide passe à la ligne.
    const QFontMetrics mesures = m_aide->fontMetrics();
    const int largeur = std::max(1, Px(width() * 15 + CadreLargeur - 150) - MargesZoneAide);
    int lignes = 0;
    for (const QString& ligne : texte.split(u'\n')) {
        const QRect r = mesures.boundingRect(QRect(0, 0, largeur, 1 << 20), Qt::TextWordWrap, ligne);
        lignes += std::max(1, qRound(double(r.height()) / mesures.lineSpacing()));
    }
    return lignes * mesures.lineSpacing() * 15;
}

void Frm_Lanceur::appliqueRedimensionnement()
{
    // Sans « Couleur.txt », la couleur par défaut : la disposition continue.
    m_couleur = LitCouleurInterfaceLanceur(DossierProgramme::chemin(QStringLiteral("\\Couleur.txt")));
    QPalette palette = m_aide->palette();
    palette.setColor(QPalette::Base, CouleurQt(m_couleur));
    m_aide->setPalette(palette);
    m_références->fixeCouleurGrille(m_couleur);

    m_aide->setPlainText(TexteAideParDéfaut());
    dispose();
}

void Frm_Lanceur::dispose()
{
    const int largeur = width() * 15 + CadreLargeur, hauteur = height() * 15 + CadreHauteur;
    // La zone d'aide à la hauteur du plus long de ses textes : elle ne change pas sous le
    // pointeur.
    int hauteurAide = 0;
    for (const QString& texte : TousLesTextesAide())
        hauteurAide = std::max(hauteurAide, hauteurTexteAide(texte));
    const DispositionLanceur d = DisposeLanceur(largeur, hauteur, hauteurAide);
    m_aide->setGeometry(PxRect(d.aide));
    m_zoneOnglets->setGeometry(PxRect(d.onglets));
    m_zoneOnglets->fond = PxRect(d.fond);
    const QRect pages(QPoint(0, 0), m_zoneOnglets->size());
    for (QWidget* page : {static_cast<QWidget*>(m_applications), static_cast<QWidget*>(m_dossiers),
                          static_cast<QWidget*>(m_références)})
        page->setGeometry(pages);
    m_barre->setGeometry(0, 0, m_zoneOnglets->width(), m_barre->sizeHint().height());
    m_barre->raise();
    m_dossiers->dispose(d.hautRechercheFichiers, d.hautFiltre, d.hauteurDossiers, d.hauteurFichiers);
    m_références->dispose(d.hautRecherche, d.hautBoutonsLignes, d.hauteurGrille);
    m_zoneOnglets->update();
}

void Frm_Lanceur::fixeAide(const QString& texte)
{
    if (m_aide->toPlainText() != texte)
        m_aide->setPlainText(texte);
}

void Frm_Lanceur::survole(ZoneSurvol zone)
{
    fixeAide(AideSurvol(zone, ongletMontré()));
}

void Frm_Lanceur::survoleTuile(int numéro)
{
    if (numéro >= 0 && numéro < NombreTuiles)
        fixeAide(Tuiles().at(numéro).aide);
}

void Frm_Lanceur::cliqueTuile(int numéro)
{
    if (numéro < 0 || numéro >= NombreTuiles)
        return;
    const DémarrageTuile démarrage{DossierProgramme::racine(), m_services.dossierExécutables, m_services.lanceur,
                                   m_services.messages,
                                   [this] { setWindowState(windowState() | Qt::WindowMinimized); }};
    LanceTuile(NuméroTuile(numéro), démarrage);
}

Onglet Frm_Lanceur::ongletMontré() const
{
    return Onglet(m_barre->currentIndex());
}

void Frm_Lanceur::montreOnglet(Onglet onglet)
{
    m_barre->setCurrentIndex(int(onglet));
}

void Frm_Lanceur::entreOnglet(int indice)
{
    // Quitter l'onglet du registre valide la case en cours d'édition, comme un clic ailleurs.
    m_références->valideÉdition();
    m_applications->setVisible(indice == int(Onglet::Applications));
    m_dossiers->setVisible(indice == int(Onglet::Dossiers));
    m_références->setVisible(indice == int(Onglet::Références));
    m_barre->raise();
    switch (Onglet(indice)) {
    case Onglet::Applications:
        // Le clavier à la barre des onglets, d'où Tab mène aux tuiles (il ne reste pas sur un
        // contrôle d'une page cachée).
        if (!m_applications->isAncestorOf(focusWidget()))
            m_barre->setFocus(Qt::OtherFocusReason);
        break;
    case Onglet::Dossiers:
        m_dossiers->entréeOnglet();
        break;
    case Onglet::Références:
        // Ce qu'un autre lanceur a écrit depuis vient dans la grille.
        if (!m_registreNonLu && !m_registreÀÉcrire)
            accordeRegistre(false, nullptr);
        m_références->entréeOnglet();
        break;
    }
    // Un changement validé qui n'a pas pu être écrit l'est de nouveau ; celui dont la question
    // vient d'être annulée attend la case validée suivante, ou la fermeture, sans que chaque
    // onglet la repose.
    if (m_registreÀÉcrire && !m_questionAnnulée)
        enregistreRegistre();
}

void Frm_Lanceur::resizeEvent(QResizeEvent*)
{
    appliqueRedimensionnement();
}

void Frm_Lanceur::closeEvent(QCloseEvent* événement)
{
    // Un texte tapé dans une case et pas encore validé n'est ni pris ni perdu sans question.
    if (m_références->éditionEnCours()) {
        switch (m_services.messages.affiche(
            QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?"),
            BoutonsMessage::OuiNonAnnuler, IcôneMessage::Question, TitreLanceur)) {
        case RéponseMessage::Oui:
            m_références->valideÉdition();
            break;
        case RéponseMessage::Non:
            m_références->abandonneÉdition();
            break;
        default:
            événement->ignore();
            return;
        }
    }
    // Tout ce qui a été validé est déjà écrit ; rien n'est écrit d'autre, sauf une
    // écriture qui a échoué.
    QString erreur;
    if (m_registreNonLu || !m_registreÀÉcrire || accordeRegistre(true, &erreur).réussi) {
        événement->accept();
        return;
    }
    // Non par défaut : deux Entrée de suite (la question d'un texte changé des deux côtés,
    // puis celle-ci) laissent le lanceur ouvert, avec ce qui a été tapé.
    const RéponseMessage r = m_services.messages.affiche(
        QStringLiteral("Le registre des études n'a pas pu être enregistré.\n%1\nFermer quand même le lanceur ? "
                       "Les changements du registre seront perdus.")
            .arg(erreur),
        BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Question, TitreLanceur);
    if (r == RéponseMessage::Oui)
        événement->accept();
    else
        événement->ignore();
}

void Frm_Lanceur::changeEvent(QEvent* événement)
{
    QWidget::changeEvent(événement);
    // De retour dans ce lanceur, la personne voit ce qu'un autre a écrit dans le registre,
    // une fois fini le clic qui l'y a ramenée.
    if (événement->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            m_relectureActivation->start(DélaiRelectureActivation);
        else
            m_relectureActivation->stop();
    }
}

void Frm_Lanceur::relisAprèsActivation()
{
    // Le bouton encore appuyé : le clic n'est pas fini (un glissé, un appui long).
    constexpr int AttenteRelâchement = 50;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_relectureActivation->start(AttenteRelâchement);
        return;
    }
    if (isActiveWindow() && ongletMontré() == Onglet::Références && !m_registreNonLu && !m_registreÀÉcrire)
        accordeRegistre(false, nullptr);
}

bool Frm_Lanceur::relectureEnAttente() const
{
    return m_relectureActivation->isActive();
}

bool Frm_Lanceur::eventFilter(QObject* objet, QEvent* événement)
{
    if (événement->type() != QEvent::MouseMove)
        return false;
    auto* w = static_cast<QWidget*>(objet);
    const QPoint p = w->mapTo(m_zoneOnglets, static_cast<QMouseEvent*>(événement)->position().toPoint());
    const bool surFond = w != m_barre && m_zoneOnglets->fond.contains(p);
    survole(surFond ? ZoneSurvol::Fond : ZoneSurvol::Onglets);
    return w != m_barre; // la barre garde ses survols
}
