#include "components/ui/frm_resistance_superficielle.h"

#include "components/champs_composants.h"
#include "components/resistance_superficielle.h"
#include "core/surface_dessin.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/fermeture_fenetre.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/touches_dialogue.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

} // namespace

Frm_ResistanceSuperficielle::Frm_ResistanceSuperficielle(PortFeuilleU& feuille, Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_logique(std::make_unique<RésistanceSuperficielle>(feuille, messages))
{
    setObjectName(QStringLiteral("Frm_ResistanceSuperficielle"));
    setModal(true);
    setFixedSize(px(8400), px(4500));
    // Au centre de l'écran, sous un titre qui dit ce qu'elle calcule.
    DonneGenre(*this, {.cadre = CadreFenêtre::DialogueFixe, .ouverture = OuvertureFenêtre::CentréeChaqueFois});
    setWindowTitle(TitreRésistanceSuperficielle);

    m_label1 = new QLabel(EntêteFaceExtérieure, this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    QFont gras = m_label1->font();
    gras.setBold(true);
    m_label1->setFont(gras);
    m_label1->setGeometry(px(240), px(120), px(7900), px(315));

    auto* formule = new QLabel(QStringLiteral("Rse = 1 / (ha + hr)"), this);
    formule->setObjectName(QStringLiteral("LabelFormule"));
    formule->setGeometry(px(240), px(480), px(7900), px(315));

    struct Ligne {
        const char* nom;
        const char* légende;
        const char* note;
        bool saisie;
    };
    const Ligne lignes[7] = {
        {"TempératureMoyenne", "Tm =", "(Température moyenne (°C))", true},
        {"Text1", "hro =", "(Coefficient de rayonnement du corps noir)", false},
        {"Text2", "ε =", "(Emissivité hémisphérique (corrigée de la surface))", true},
        {"Text3", "hr = ", "(Coefficient d'échange par rayonnement W/(m2.K))", false},
        {"Text4", "v =", "(Vitesse du vent (m/s))", true},
        {"Text5", "ha =", "(Coefficient d'échange par convection (W/m2.K)", false},
        {"Text6", "Rse = ", "(Coefficient de résistance superficielle (m2/W,°C))", false},
    };
    for (int i = 0; i < 7; ++i) {
        const double haut = 900 + 420 * i;
        auto* légende = new QLabel(QString::fromUtf8(lignes[i].légende), this);
        légende->setGeometry(px(240), px(haut), px(900), px(315));
        if (i == 6) {
            QFont f = légende->font();
            f.setBold(true);
            légende->setFont(f);
        }
        auto* boîte = new QLineEdit(this);
        boîte->setObjectName(QString::fromUtf8(lignes[i].nom));
        boîte->setGeometry(px(1200), px(haut), px(1100), px(315));
        if (!lignes[i].saisie) {
            // Un résultat du calcul : un texte qui se lit (noir sur le fond de la fenêtre),
            // qu'on peut choisir et copier, mais qu'on ne tape pas.
            boîte->setReadOnly(true);
            QPalette p = boîte->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Window));
            boîte->setPalette(p);
        }
        boîte->installEventFilter(this);
        m_cases[std::size_t(i)] = boîte;
        auto* note = new QLabel(QString::fromUtf8(lignes[i].note), this);
        note->setGeometry(px(2450), px(haut), px(5800), px(315));
    }
    // Les trois cases que l'on tape : chaque texte qui se lit est gardé, avec le point, et
    // relance le calcul comme la case le veut ; à la fin de la saisie, un texte refusé est
    // dit et la case reprend la valeur gardée.
    const struct {
        CaseRs c;
        ChampNombre champ;
    } nombres[] = {{CaseRs::Tm, ChampsRésistance::TempératureMoyenne()},
                   {CaseRs::E, ChampsRésistance::Émissivité()},
                   {CaseRs::V, ChampsRésistance::VitesseVent()}};
    for (const auto& n : nombres) {
        auto* b = new BoîteNombre(*m_cases[std::size_t(n.c)], n.champ, messages, QStringLiteral("Vestrane"));
        const CaseRs c = n.c;
        b->gardée = [this, c] { return m_logique->texte(c); };
        b->frappe = [this, c](const QString& t) {
            m_logique->fixeTexte(c, t);
            actualise();
        };
    }
    m_cases[0]->setToolTip(QStringLiteral("Dans les règles Th-U, Tm est pris égal à 0°C."));
    m_cases[2]->setToolTip(QStringLiteral("Dans les règles Th-U, e est pris égal à 0.90."));
    m_cases[4]->setToolTip(QStringLiteral("Dans les règles Th-U, v est pris égal à 4 m/s."));

    m_command1 = new QPushButton(QStringLiteral("Valider"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(px(5900), px(3900), px(2200), px(400));
    m_command1->setAutoDefault(false);
    connect(m_command1, &QPushButton::clicked, this, [this] {
        // Un nombre tapé sans Entrée compte ; un nombre refusé garde la fenêtre ouverte.
        if (!BoîteNombre::TermineToutes(*this))
            return;
        m_logique->entrée();
        actualise();
        if (m_logique->valide())
            accept();
    });

    // Entrée fait « Valider » une fois le nombre tapé calculé ; sur un bouton, elle l'appuie.
    EntréeFaitValider(*this, *m_command1);

    m_logique->ouvre();
    actualise();
}

Frm_ResistanceSuperficielle::~Frm_ResistanceSuperficielle() = default;

void Frm_ResistanceSuperficielle::reject()
{
    AbandonneSaisiesEnCours(*this);
    QDialog::reject();
}

void Frm_ResistanceSuperficielle::actualise()
{
    m_label1->setText(m_logique->entête());
    for (int i = 0; i < 7; ++i) {
        QLineEdit* b = m_cases[std::size_t(i)];
        const QString& t = m_logique->texte(CaseRs(i));
        if (BoîteNombre* n = BoîteNombre::De(b)) {
            // Une case en cours de saisie garde ce qu'on y tape.
            n->montre(t);
            continue;
        }
        if (b->text() != t) {
            const QSignalBlocker bloque(b);
            b->setText(t);
        }
    }
    m_cases[4]->setEnabled(m_logique->ventActif());
}

bool Frm_ResistanceSuperficielle::eventFilter(QObject* objet, QEvent* e)
{
    // Entrée dans une case calcule ; un clic dans une case ne fait que placer le curseur.
    // La touche va ensuite au dialogue : celle qui termine un nombre tapé ne fait que le
    // calcul, une autre fait aussi « Valider ».
    if (e->type() == QEvent::KeyPress) {
        if (CodeToucheDeQt(*static_cast<QKeyEvent*>(e)) == CodeTouche::Entrée) {
            m_logique->entrée();
            actualise();
        }
    }
    return QDialog::eventFilter(objet, e);
}
