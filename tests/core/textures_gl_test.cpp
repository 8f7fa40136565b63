// textures_gl_test.cpp: a texture set's textures made when first drawn or a few after a frame,
// each as it would have been made at once.
#include "core/textures.h"
#include "tests/support/glcontext.h"

#include <gtest/gtest.h>

#include <allegro.h>
#include <alleggl.h>
#include <GL/gl.h>

#include <string>
#include <vector>
#include <unistd.h>

namespace {

const std::string maintext = std::string(KVL_CONTENT_DIR) + "/maintext.dat";

// Every mipmap level of the texture bound, RGBA, one level after another.
std::vector<unsigned char> boundimage()
{
    // Mesa builds the mipmaps GL_GENERATE_MIPMAP asks for in its own time: without the finish, the
    // first read of a new texture's smaller levels may see them still empty.
    glFinish();
    std::vector<unsigned char> all;
    for(int level = 0;; ++level)
    {
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
        if(w == 0 || h == 0) return all;
        std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        all.insert(all.end(), pixels.begin(), pixels.end());
    }
}

GLuint bound()
{
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return GLuint(name);
}

class textures_gl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if(!open_test_window()) GTEST_SKIP() << "no display";
        if(access(maintext.c_str(), R_OK) != 0) GTEST_SKIP() << "no texture set built";
    }
    void TearDown() override { make_waiting_textures(numoftextures); }
};

} // namespace

TEST_F(textures_gl, a_texture_is_made_when_first_bound_as_it_is_made_at_once)
{
    // A plain and a masked texture as AllegroGL makes them, mipmaps and all.
    int plain = 5, masked = -1;
    for(int i = 0; i < texturesetsize && masked < 0; ++i)
        if(texture_set_masked(i)) masked = i;
    ASSERT_GE(masked, 0);
    std::vector<unsigned char> want[2];
    int slots[2] = {plain, masked};
    for(int k = 0; k < 2; ++k)
    {
        BITMAP* bmp = nullptr;
        int conversion = get_color_conversion();
        set_color_conversion(COLORCONV_NONE);
        DATAFILE* data = load_datafile(maintext.c_str());
        set_color_conversion(conversion);
        ASSERT_NE(data, nullptr);
        bmp = static_cast<BITMAP*>(data[slots[k]].dat);
        GLuint made = k ? allegro_gl_make_masked_texture(bmp) : allegro_gl_make_texture(bmp);
        glBindTexture(GL_TEXTURE_2D, made);
        want[k] = boundimage();
        glDeleteTextures(1, &made);
        unload_datafile(data);
    }
    ASSERT_GT(want[0].size(), size_t(128 * 128 * 4)) << "the texture has its mipmaps";

    ASSERT_TRUE(load_texture_objects(maintext, texturesetsize));
    for(int k = 0; k < 2; ++k)
    {
        int slot = slots[k];
        EXPECT_EQ(AllTex[slot], 0u) << "not made before it is drawn";
        EXPECT_TRUE(texture_filled(slot)) << "yet the slot counts as filled";
        bind_texture(slot);
        EXPECT_NE(AllTex[slot], 0u);
        EXPECT_EQ(bound(), AllTex[slot]);
        EXPECT_TRUE(boundimage() == want[k]) << "slot " << slot << " looks as made at once";
    }
    EXPECT_FALSE(texture_filled(texturesetsize)) << "past the set";
    EXPECT_FALSE(texture_filled(plaintexture));
    bind_texture(plaintexture);
    EXPECT_EQ(bound(), 0u) << "the plain slot binds no texture";
}

TEST_F(textures_gl, the_rest_are_made_a_few_at_a_time_keeping_the_binding)
{
    ASSERT_TRUE(load_texture_objects(maintext, texturesetsize));
    bind_texture(40);
    GLuint forty = AllTex[40];
    EXPECT_EQ(make_waiting_textures(10), texturesetsize - 11);
    EXPECT_EQ(bound(), forty) << "the texture bound before stays bound";
    for(int i = 0; i < 10; ++i) EXPECT_NE(AllTex[i], 0u) << "made in slot order: " << i;
    EXPECT_EQ(AllTex[11], 0u);
    EXPECT_EQ(make_waiting_textures(numoftextures), 0);
    for(int i = 0; i < texturesetsize; ++i) EXPECT_NE(AllTex[i], 0u) << i;
    EXPECT_EQ(make_waiting_textures(numoftextures), 0) << "nothing left";
}

TEST_F(textures_gl, a_failed_or_smaller_load_keeps_what_waits)
{
    ASSERT_TRUE(load_texture_objects(maintext, texturesetsize));
    EXPECT_FALSE(load_texture_objects(maintext + ".missing", texturesetsize));
    EXPECT_FALSE(load_texture_objects(maintext, 400)) << "more textures than the file holds";
    EXPECT_TRUE(texture_filled(7)) << "a failed load leaves the set waiting";
    bind_texture(7);
    EXPECT_NE(AllTex[7], 0u);

    // A set of ten replaces the first ten; the others, still waiting, are made before the first
    // set's bitmaps go.
    ASSERT_TRUE(load_texture_objects(maintext, 10));
    EXPECT_EQ(AllTex[7], 0u) << "replaced, waiting again";
    for(int i = 10; i < texturesetsize; ++i) EXPECT_NE(AllTex[i], 0u) << i;
    EXPECT_EQ(make_waiting_textures(numoftextures), 0);
    EXPECT_NE(AllTex[7], 0u);
}
