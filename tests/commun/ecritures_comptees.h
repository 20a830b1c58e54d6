#pragma once
// Les enregistrements d'un fichier, comptés pour les essais : tant que l'objet vit, chaque
// fois que le fichier `nom` du dossier `dossier` est mis à sa place par un enregistrement
// entier (`EnregistreFichier` : le fichier écrit à côté puis renommé, ou lié sous son nom
// quand il n'existait pas) compte pour un. Un fichier écrit deux fois de suite pour un seul
// geste (écrit incomplet, puis repris) se voit ainsi, même quand il finit comme il faut.
// Linux (inotify).

#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

class ÉcrituresComptées {
public:
    ÉcrituresComptées(const QString& dossier, const QString& nom)
        : m_nom(QFile::encodeName(nom))
    {
        m_descripteur = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_descripteur >= 0)
            ::inotify_add_watch(m_descripteur, QFile::encodeName(dossier).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~ÉcrituresComptées()
    {
        if (m_descripteur >= 0)
            ::close(m_descripteur);
    }
    ÉcrituresComptées(const ÉcrituresComptées&) = delete;
    ÉcrituresComptées& operator=(const ÉcrituresComptées&) = delete;

    bool actif() const { return m_descripteur >= 0; }

    // Les écritures du fichier depuis la création de l'objet (ou le dernier appel).
    int écritures()
    {
        alignas(inotify_event) char tampon[8192];
        for (;;) {
            const ssize_t lus = ::read(m_descripteur, tampon, sizeof tampon);
            if (lus <= 0)
                break;
            for (ssize_t i = 0; i < lus;) {
                const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                if (e->len > 0 && m_nom == e->name)
                    ++m_écritures;
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        const int n = m_écritures;
        m_écritures = 0;
        return n;
    }

private:
    QByteArray m_nom;
    int m_descripteur = -1;
    int m_écritures = 0;
};
