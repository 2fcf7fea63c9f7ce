// SoundServer: a PulseAudio server of the test's own, with a null sink "nullsink" like the session's,
// that the test can stop and start again while the game runs. Its socket stays at the same address
// across restarts, so that a client finds the server that came back where the old one was.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SoundServer {
public:
    SoundServer() = default;
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Starts the server and waits until it answers.
    testing::AssertionResult start();
    // Ends the server (SIGTERM, as a desktop's sound server is stopped) and waits for its end.
    testing::AssertionResult stop();

    // Where clients find it: the value for PULSE_SERVER.
    QString address() const;

    // The number of playback streams the server has now; -1 when it does not answer.
    int playbackStreams() const;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};
